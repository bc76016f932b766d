// The step that adds the hand-entered waypoints waiting in the program state to YOURDATA.DAT.
#pragma once

#include "corvella/ui/planner_context.h"

namespace corvella {

// Adds the waiting waypoints to YOURDATA.DAT when the write toggle is "ON" and the first place
// of the waiting list is filled; otherwise does nothing. The PROGRAM CONTROL MENU calls it after
// every key, before the key acts, and so does the end of planning.
void addWaitingWaypointsWhenWriteIsOn(const PlannerContext& planner);

} // namespace corvella
