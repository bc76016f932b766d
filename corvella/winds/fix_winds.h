// The winds at the fixes of a route: the table's station winds found at waypoints, and a wind
// for every other fix, copied at the ends of the route and interpolated by distance between.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "corvella/model/wind_table.h"
#include "corvella/winds/wind_triangle.h"

namespace corvella {

// The wind of the first entry whose station, cut or padded with blanks to four characters,
// equals the identifier as stored, case and all. The search ends at the first free entry, and
// a five-character identifier never matches.
std::optional<Wind> matchStation(const WindTable& table, std::string_view ident);

// Fills the fixes that have no wind (speed 0). fixes[k] is fix k + 1 of the route and
// legDistances[k] the distance from fixes[k] to fixes[k + 1]; at least one fix has a wind.
// Interpolated directions and speeds are rounded to whole numbers.
void fillFixWinds(std::vector<Wind>& fixes, const std::vector<float>& legDistances);

} // namespace corvella
