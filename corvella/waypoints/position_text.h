// Positions as texts DD.MMd (degrees, a point, minutes and tenths of a minute), and the
// computation of a position from a magnetic direction and a distance.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "corvella/model/waypoint.h"

namespace corvella {

// A typed latitude or longitude the planner can compute with: digits, a point, three digits;
// minutes below 60; a latitude below 90 and a longitude up to 180 degrees.
bool isLatitudeText(std::string_view text);
bool isLongitudeText(std::string_view text);

// Whole degrees, a point, minutes in two digits and tenths in one: 40.5 gives 40.300,
// 73.99999 gives 74.000. For values from 0 up.
std::string formatDegreesMinutes(double degrees);

struct LatLonTexts {
    std::string latText;
    std::string lonText;
};

// The rhumb-line position at the distance (nautical miles) on the magnetic direction from
// the previous waypoint, with the variation (west positive). Nothing when the result is not a
// position of the planner: not finite, south of the equator, at or beyond 90 degrees north,
// or outside 0 to 180 degrees west.
std::optional<LatLonTexts> positionFromDirectionDistance(const Waypoint& previous, float direction,
                                                         float variation, float distance);

} // namespace corvella
