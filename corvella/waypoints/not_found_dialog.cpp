/*
 * Asks the user what to do about a slot whose waypoint was not found and turns the key pressed
 * into a SlotOutcome. notFoundDialog puts its message on row 15 and the choices on row 16, and
 * blanks both before acting on a choice; correctEntryPrompt then uses row 15 for typing. Both
 * change the route in place, so slot must be a valid index.
 */
#include "corvella/waypoints/not_found_dialog.h"

#include "corvella/waypoints/manual_entry.h"
#include "corvella/waypoints/waypoint_grid.h"
#include "pc/cp437.h"
#include "pc/lineentry.h"

namespace corvella {

using namespace pc::literals;

namespace {

void blankRows(pc::Console& console, int first, int last) {
    for (int row = first; row <= last; ++row) {
        console.locate(row, 1);
        console.blank(79);
    }
}

void showDialog(pc::Console& console) {
    console.locate(16, 1);
    console.print("Do you wish to <C>orrect entry, <E>nter coordinates, <R>estart, or <S>earch?  ");
}

} // namespace

void correctEntryPrompt(pc::Console& console, Route& route, int slot) {
    for (;;) {
        console.locate(15, 1);
        // Eleven blanks put the five shaded cells at column 12, where the typed text starts.
        console.print("           ▒▒▒▒▒<--Enter correct waypoint or \"?\" to search"_cp);
        console.locate(15, 12);
        std::string line = pc::enterText(console, "");
        // A refused line ("Redo from start") was retyped further down: clear what it left.
        if (console.row() != 15) blankRows(console, 16, console.row());
        if (line.empty()) {
            console.beep();
            continue;
        }
        Waypoint& waypoint = route.waypoints[slot];
        // A question mark anywhere in the line is enough; the return comes before the cell is
        // printed, so the grid is not redrawn here.
        if (line.find('?') != std::string::npos) {
            waypoint.ident.assign(1, '?');
            return;
        }
        waypoint.ident = storedIdent(line);
        printInCell(console, slot, waypoint.ident);
        console.locate(15, 12);
        // The 47 columns are the five shaded cells and the 42 characters of instruction after
        // them.
        console.blank(47);
        return;
    }
}

SlotOutcome notFoundDialog(pc::Machine& machine, ProgramState& state, int slot) {
    pc::Console& console = machine.console;
    Waypoint& waypoint = state.route.waypoints[slot];
    console.locate(15, 1);
    console.beep();
    console.print("Waypoint * ");
    console.printGlyphs(displayName(waypoint));
    console.print(" * not found.");
    waypoint.identPrefix.clear();
    showDialog(console);
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (key.is('C')) {
            blankRows(console, 15, 16);
            correctEntryPrompt(console, state.route, slot);
            return SlotOutcome::lookUpAgain;
        }
        if (key.is('S')) {
            blankRows(console, 15, 16);
            return SlotOutcome::nameSearch;
        }
        if (key.is('E')) {
            blankRows(console, 15, 16);
            if (enterByCoordinates(console, state, slot) == ManualOutcome::accepted)
                return SlotOutcome::accepted;
            // Without an accepted hand entry only the choices on row 16 come back, not the message
            // on row 15.
            showDialog(console);
        } else if (key.is('R') || key.is(pc::keys::escape)) {
            blankRows(console, 15, 16);
            state.pendingUserWaypoints.nextSlot = 1;
            emptyIdentifiers(state.route);
            return SlotOutcome::restart;
        }
    }
}

} // namespace corvella
