/*
 * Swaps waypoints together with their positions, pairwise from both ends inward.
 */
#include "corvella/routes/route_reversal.h"

#include <utility>

namespace corvella {

void reverseRoute(Route& route, FlightPlan& plan) {
    // A count of 5 swaps 1 with 5 and 2 with 4; slot 3 stays. A count of 0 or 1 swaps nothing.
    for (int first = 1, last = route.count; first < last; ++first, --last) {
        std::swap(route.waypoints[first], route.waypoints[last]);
        std::swap(plan.positions[first], plan.positions[last]);
    }
}

} // namespace corvella
