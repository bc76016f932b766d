// What becomes of the waiting hand-entered waypoints when a plan is left for PRIMARY
// DEFAULTS.
#pragma once

#include "corvella/ui/planner_context.h"

namespace corvella {

// With waypoints waiting: the write toggle ON adds them to YOURDATA.DAT (through the same step
// the PROGRAM CONTROL MENU uses); OFF shows the reminder screen, left with <RET> only, and the
// list stays. An empty toggle does neither.
void settlePendingUserWaypoints(const PlannerContext& planner);

} // namespace corvella
