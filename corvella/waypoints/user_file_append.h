// Adding the hand-entered waypoints waiting in the program state to YOURDATA.DAT, as the screen
// shows it: the wait line, and the line of a failure. The file steps are those of
// corvella/waypoints/user_file_rotation.h.
#pragma once

#include "corvella/ui/planner_context.h"

namespace corvella {

// Writes the waiting waypoints into YOURDATA.DAT and empties the list. At every moment a
// complete YOURDATA.DAT (the old or the new one) is on the disk. When a step fails, one line
// on the screen says so and waits for a key; YOURDATA.DAT is left as it was and the list keeps
// its waypoints. Returns whether they were added.
bool appendPendingToUserFile(const PlannerContext& planner);

} // namespace corvella
