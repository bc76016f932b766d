/*
 * Adds the waiting waypoints to the user's file with a wait line on a cleared screen.
 * addToUserFile does the file work and its error code decides the rest: a failure is shown until a
 * key is pressed, a success empties the list.
 */
#include "corvella/waypoints/user_file_append.h"

#include "corvella/waypoints/user_file_rotation.h"
#include "corvella/waypoints/waypoint_lookup.h"

namespace corvella {

namespace {

// One line of 80 columns at most: a long reason is cut, never the end of the line.
void tellFailure(pc::Console& console, const std::error_code& error) {
    constexpr std::string_view before = "Waypoints NOT added, YOURDATA.DAT unchanged (";
    constexpr std::string_view after = ")--any key";
    // The fixed parts take 45 and 10 characters, which leaves 25 of 80 for the reason.
    const std::string reason =
        error.message().substr(0, pc::screenColumns - before.size() - after.size());
    console.locate(4, 1);
    console.print(before);
    console.printGlyphs(reason);
    console.print(after);
    console.waitAnyKey();
}

} // namespace

bool appendPendingToUserFile(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    pc::Console& console = machine.console;
    console.clear();
    console.lineEnd();
    console.print("Adding waypoint data to YOURDATA.DAT--please wait");
    planner.waypointLookup.closeAirportFile();
    if (std::error_code error = addToUserFile(machine.disk, state.pendingUserWaypoints.entries)) {
        tellFailure(console, error);
        return false;
    }
    // Cleared only after success, so a failed attempt can be repeated with the same entries.
    state.pendingUserWaypoints.clear();
    return true;
}

} // namespace corvella
