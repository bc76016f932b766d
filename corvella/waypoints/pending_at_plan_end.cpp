/*
 * Writes the waiting hand-entered waypoints or reminds the user of them, as the text of the write
 * toggle decides. It is compared with exactly ON and OFF; any other text leaves list and screen
 * alone.
 */
#include "corvella/waypoints/pending_at_plan_end.h"

#include "corvella/waypoints/add_waiting_waypoints.h"

namespace corvella {

namespace {

void showAddWaypointsReminder(pc::Console& console) {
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

void settlePendingUserWaypoints(const PlannerContext& planner) {
    const ProgramState& state = planner.state;
    // With nothing waiting, the toggle is not looked at and no screen appears.
    if (state.pendingUserWaypoints.empty()) return;
    if (state.flags.writeYourDataToggle == "ON")
        addWaitingWaypointsWhenWriteIsOn(planner);
    else if (state.flags.writeYourDataToggle == "OFF")
        showAddWaypointsReminder(planner.machine.console);
}

} // namespace corvella
