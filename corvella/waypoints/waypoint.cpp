/*
 * Forms a waypoint's five-column display text, its prefix coming first.
 */
#include "corvella/waypoints/waypoint.h"

namespace corvella {

std::string displayName(const Waypoint& waypoint) {
    return (waypoint.identPrefix + waypoint.ident + "    ").substr(0, 5);
}

} // namespace corvella
