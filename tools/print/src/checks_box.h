// The text of the box of the pilot's checks on a map page, each check with the figures it is
// based on: fuel on board at every fix against the day and night VFR reserves, the cruising
// altitude of every leg against the VFR rule, the legs longer than 100 NM, the fixes that
// could not be placed on the map, and the sentences on how current the navigation data are.
#pragma once

#include "fix_places.h"
#include "flight_plan_reading.h"

#include <string>
#include <vector>

namespace print {

// Lines of UTF-8 text of at most width characters.
std::vector<std::string> checkLines(const FlightPlanPrintOut& plan,
                                    const std::vector<FixPlace>& places,
                                    const std::vector<std::string>& dataCycle, std::size_t width);

} // namespace print
