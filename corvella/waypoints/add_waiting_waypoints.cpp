/*
 * Appends the queue only while the toggle reads exactly "ON"; until then the entries stay queued
 * for a later call.
 */
#include "corvella/waypoints/add_waiting_waypoints.h"

#include "corvella/waypoints/user_file_append.h"

namespace corvella {

void addWaitingWaypointsWhenWriteIsOn(const PlannerContext& planner) {
    const ProgramState& state = planner.state;
    if (state.flags.writeYourDataToggle != "ON" || state.pendingUserWaypoints.empty()) return;
    appendPendingToUserFile(planner);
}

} // namespace corvella
