// Degrees from the position texts a waypoint holds, shared by the flight plan and the hand
// entry of waypoints.
#pragma once

#include <string_view>

namespace corvella {

// Degrees from a position text DD.MMd or DDD.MMd: the whole degrees, the two minute digits
// before the last character and the tenths of a minute in the last one. A text ending in a
// blank takes its minutes and tenths from its first six characters.
float toDecimalDegrees(std::string_view text);

} // namespace corvella
