#include "corvella/waypoints/add_waiting_waypoints.h"

namespace corvella {

void addWaitingWaypointsWhenWriteIsOn(pc::Machine&, ProgramState& state) {
    if (state.flags.writeYourDataToggle != "ON" || state.pendingUserWaypoints.empty()) return;
    // The append of the waiting waypoints to YOURDATA.DAT goes here; it is not built yet, so
    // the waypoints stay waiting.
}

} // namespace corvella
