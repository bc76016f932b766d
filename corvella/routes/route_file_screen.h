// The route file screen: the .RTE files of the current directory, then loading one for
// WAYPOINT ENTRY or saving the present route (when MORE OPTIONS asked for it).
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen routeFiles(const PlannerContext& planner);

} // namespace corvella
