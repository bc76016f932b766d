#include "corvella/waypoints/add_waiting_waypoints.h"

#include "corvella/waypoints/user_file_append.h"

namespace corvella {

namespace {

// Tells the user that hand-entered waypoints are waiting and how to keep them; only <RET>
// goes on.
void remindOfWaitingWaypoints(pc::Console& console) {
    console.clear();
    console.printLine("Waypoint(s) have been manually entered.");
    console.printLine("If you wish to save them to YOURDATA.DAT,");
    console.printLine("call the *** PROGRAM CONTROL MENU *** and hit ^W");
    console.lineEnd();
    console.print("<RET> to continue...");
    while (!console.waitAnyKey().is(pc::keys::enter)) {
    }
}

} // namespace

void addWaitingWaypointsWhenWriteIsOn(pc::Machine& machine, ProgramState& state) {
    if (state.flags.writeYourDataToggle != "ON" || state.pendingUserWaypoints.empty()) return;
    appendPendingToUserFile(machine, state);
}

void addOrRemindAtEndOfPlanning(pc::Machine& machine, ProgramState& state) {
    if (state.pendingUserWaypoints.empty()) return;
    if (state.flags.writeYourDataToggle == "ON")
        appendPendingToUserFile(machine, state);
    else if (state.flags.writeYourDataToggle == "OFF")
        remindOfWaitingWaypoints(machine.console);
}

} // namespace corvella
