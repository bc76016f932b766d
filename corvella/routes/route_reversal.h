// Reversing the route in place, for the return flight.
#pragma once

#include "corvella/model/flight_plan.h"

namespace corvella {

// Waypoint k of 1..count trades places with waypoint count + 1 - k: its texts and its
// converted position. Nothing is looked up or computed again.
void reverseRoute(Route& route, FlightPlan& plan);

} // namespace corvella
