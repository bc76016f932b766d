#include "corvella/waypoints/user_file_append.h"

#include "corvella/waypoints/user_file_rotation.h"
#include "corvella/waypoints/waypoint_lookup.h"

namespace corvella {

namespace {

void tellFailure(pc::Console& console, const std::error_code& error) {
    std::string line =
        "Waypoints NOT added, YOURDATA.DAT unchanged (" + error.message() + ")--any key";
    console.locate(4, 1);
    console.printGlyphs(line.substr(0, 79));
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
    state.pendingUserWaypoints.clear();
    return true;
}

} // namespace corvella
