// The decoded product as corvella-winds prints it: plain figures a student pilot reads
// without the product's codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forecast/altitude_wind.h"
#include "forecast/nearby_stations.h"
#include "forecast/product_file.h"

namespace winds {

// "230/10 -08": direction true in three digits, knots, and degrees Celsius when given;
// "light var +16" for light and variable.
std::string windText(const forecast::Wind& wind);

// The product's name, then its times: basis, validity and window of use.
std::string headingLines(const forecast::LoadedProduct& loaded);

// One line per station, one column per level of the FT line, in blocks of as many levels as
// fit 80 columns (the lower levels first, an empty line between blocks); a bad group shows as
// "bad" and its text, a level without a forecast stays blank.
std::string levelTable(const forecast::Product& product,
                       const std::vector<const forecast::StationForecast*>& stations);

// One line per station: its wind at the altitude, and whether it was taken from beyond the
// station's levels.
std::string altitudeLines(const std::vector<const forecast::StationForecast*>& stations,
                          float altitude);

// The wind the planner takes for a waypoint, with the stations it comes from; `located` tells
// whether the data files know the waypoint.
std::string nearLine(std::string_view ident, bool located,
                     const std::optional<forecast::PointWind>& wind);

// How many stations, the bad groups left out and the lines not read (the first few of them,
// each shortened).
std::string summaryLines(const forecast::Product& product);

} // namespace winds
