// The FLIGHT PLAN screen: the plan computed from the looked-up route, its table, and the
// prompt to print it, change the printer's mode, eject a page or return to PRIMARY DEFAULTS.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

// Entered once every waypoint of state.route is resolved: converts the positions, then
// makes the plan.
Screen flightPlan(const PlannerContext& planner);

// One plan computation over the converted positions, the table and its prompt.
Screen makeFlightPlan(const PlannerContext& planner);

// The exit to PRIMARY DEFAULTS: discards the plan and settles the waiting hand-entered
// waypoints.
Screen returnToPrimaryDefaults(const PlannerContext& planner);

} // namespace corvella
