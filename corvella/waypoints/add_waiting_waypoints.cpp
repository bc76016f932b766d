#include "corvella/waypoints/add_waiting_waypoints.h"

#include "corvella/waypoints/user_file_append.h"

namespace corvella {

void addWaitingWaypointsWhenWriteIsOn(pc::Machine& machine, ProgramState& state) {
    if (state.flags.writeYourDataToggle != "ON" || state.pendingUserWaypoints.empty()) return;
    appendPendingToUserFile(machine, state);
}

} // namespace corvella
