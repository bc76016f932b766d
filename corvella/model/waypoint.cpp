/*
 * Builds fixed-width names, such as "KABC " from "K" and "ABC ", and blanks a route's names while
 * leaving its count and other texts.
 */
#include "corvella/model/waypoint.h"

namespace corvella {

std::string displayName(const Waypoint& waypoint) {
    return (waypoint.identPrefix + waypoint.ident + "    ").substr(0, 5);
}

void emptyIdentifiers(Route& route) {
    for (int slot = 1; slot <= Route::maxWaypoints; ++slot) {
        route.waypoints[slot].ident.clear();
        route.waypoints[slot].identPrefix.clear();
    }
}

} // namespace corvella
