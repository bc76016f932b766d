/*
 * Runs the screen that lists the airplane files and lets the user pick one, go to EDIT MODE or
 * leave. Each pass of the loop redraws the list and waits for one key, so an unknown key only
 * redraws. A chosen file is loaded into the shared ProgramState, and the returned Screen tells the
 * caller where to go next. Leaving with escape also settles what EDIT MODE may have changed in
 * that state: the fuel unit and the file of the airplane in use.
 */
#include "corvella/aircraft/airplane_file_list.h"

#include "corvella/aircraft/airplane_file.h"
#include "corvella/aircraft/airplane_file_listing.h"
#include "corvella/waypoints/waypoint_lookup.h"
#include "pc/lineentry.h"

namespace corvella {

namespace {

void drawList(pc::Console& console, const pc::Disk& disk, const ProgramState& state) {
    console.clear();
    console.lineEnd();
    pc::ListingRows rows = listAirplaneFiles(console, disk);
    if (rows.entries > 0) {
        // Goes back to the row that listAirplaneFiles blanked, so it serves as the empty row above
        // the names.
        console.locate(rows.bytesFreeRow, 1);
        console.lineEnd();
        console.moveToColumn(25);
        console.print("Present Airplane file in use: ");
        console.reverse();
        console.printGlyphs(state.presentAirplane.name);
        console.normal();
        console.lineEnd();
        console.moveToColumn(30);
        console.print("Start-up (default) file: ");
        console.reverse();
        console.printGlyphs(state.startupFileName);
        console.normal();
        console.lineEnd();
    } else {
        console.lineEnd();
        console.beep();
        console.printLine("No .APL files found--select <E>dit to create an airplane file");
        console.lineEnd();
    }
    console.lineEnd();
    console.printLine(" <S>elect an Airplane file to use in Flight Plan");
    console.printLine(" <E>dit Airplane files or designate a Start-up (default) file");
    console.printLine(" <ESC>ape to PRIMARY DEFAULTS screen");
}

// Reads the named file into the airplane in use; false when it cannot be read.
bool selectAirplane(pc::Machine& machine, ProgramState& state, const std::string& name) {
    auto result = readAirplaneFile(machine.disk, name);
    // The state is touched only after a complete read, so a failed choice leaves the airplane in
    // use as it was.
    if (result.outcome != ReadOutcome::read) return false;
    useAirplane(state, result.profile);
    return true;
}

} // namespace

Screen airplaneFileList(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    pc::Console& console = machine.console;
    planner.waypointLookup.closeNavaids();
    for (;;) {
        drawList(console, machine.disk, state);
        pc::Key key = console.waitAnyKey();
        if (key.is('S')) {
            console.lineEnd();
            std::string typed = pc::enterText(console, " Enter Airplane file to use:");
            // An empty entry must be caught before normalising, which would turn it into the name
            // ".APL".
            if (typed.empty()) continue;
            std::string name = normaliseAirplaneFileName(typed);
            if (selectAirplane(machine, state, name)) return Screen::enterPrimaryDefaults;
            // A file that exists but cannot be read whole is refused like a missing one, and
            // the airplane in use stays.
            console.lineEnd();
            console.beep();
            console.moveToColumn(29);
            console.print(name);
            console.printLine(" NOT FOUND  ...any key to continue");
            console.waitAnyKey();
        } else if (key.is('E')) {
            return Screen::editMode;
        } else if (key.is(pc::keys::escape)) {
            // The ^F key of EDIT MODE flips this same flag, so the unit is put back from the saved
            // value on the way out.
            state.flags.fuelInPounds = state.fuelUnitBeforeList;
            if (!state.airplaneFileRewritten) return Screen::showPrimaryDefaults;
            // The edit screen sets this flag when it writes the file of the airplane in use. It is
            // cleared before the reread, so one rewrite causes one reread even if that fails.
            state.airplaneFileRewritten = false;
            auto reread = readAirplaneFile(machine.disk, state.presentAirplane.name);
            // If the reread fails, the values already in memory stay in use.
            if (reread.outcome == ReadOutcome::read) useAirplane(state, reread.profile);
            return Screen::enterPrimaryDefaults;
        }
    }
}

} // namespace corvella
