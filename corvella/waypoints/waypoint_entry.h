// WAYPOINT ENTRY: the cruise altitude, then up to 20 identifiers in a grid of cells; a complete
// entry goes to the FINDING pass.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen waypointEntry(const PlannerContext& planner);

} // namespace corvella
