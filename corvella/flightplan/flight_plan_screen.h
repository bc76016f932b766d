// The FLIGHT PLAN screen: the plan computed from the looked-up route, its table, and the
// prompt to print it, change the printer's mode, eject a page or return to PRIMARY DEFAULTS.
#pragma once

#include "corvella/shell/screen.h"

namespace corvella {

// Entered once every waypoint of state.route is resolved: converts the positions, then
// makes the plan.
Screen flightPlan(pc::Machine& machine, ProgramState& state);

// One plan computation over the converted positions, the table and its prompt.
Screen makeFlightPlan(pc::Machine& machine, ProgramState& state);

// The exit to PRIMARY DEFAULTS: discards the plan and settles the waiting hand-entered
// waypoints.
Screen returnToPrimaryDefaults(pc::Machine& machine, ProgramState& state);

} // namespace corvella
