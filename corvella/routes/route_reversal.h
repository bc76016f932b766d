// Reversing the route in place, for the return flight.
#pragma once

#include "corvella/flightplan/flight_plan.h"
#include "corvella/shell/program_state.h"
#include "pc/console.h"

namespace corvella {

// Waypoint k of 1..count trades places with waypoint count + 1 - k: its texts and its
// converted position. Nothing is looked up or computed again.
void reverseRoute(Route& route, FlightPlan& plan);

// The OPTIONS menu's ^R: reverses the route and says so in the message area, until a key.
void reverseRouteFromOptions(pc::Console& console, ProgramState& state);

} // namespace corvella
