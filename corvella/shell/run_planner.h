// The runner of the planner: the program state and its services, and the dispatcher that runs
// one screen after another.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

// Refreshes the plan's figures from the airplane in use and clears the plan's markers, then
// PRIMARY DEFAULTS.
Screen enterPrimaryDefaults(const PlannerContext& planner);

// The whole planner: start-up, then the screens until the user quits.
void runPlanner(pc::Machine& machine);
// The same with the winds-aloft forecast the run was started with (none: as runPlanner).
void runPlannerWith(pc::Machine& machine, ForecastWinds* forecastWinds);

} // namespace corvella
