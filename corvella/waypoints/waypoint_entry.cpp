/*
 * Runs the screen on which the cruise altitude and the waypoints are typed, and returns the screen
 * to show next. waypointEntry draws the heading, has enterCruiseAltitude read and store the
 * altitude, then draws the grid where the prompt lines were and handles its cells key by key. A
 * finished cell goes straight into route.waypoints under its cell number, counted from 1, and
 * route.count is set when the entry ends towards the lookup. ESC and ^R leave from either stage;
 * out of the grid they also empty the identifiers already stored.
 */
#include "corvella/waypoints/waypoint_entry.h"

#include <algorithm>

#include "corvella/ui/control_key_bar.h"
#include "corvella/waypoints/waypoint_grid.h"
#include "pc/cp437.h"
#include "pc/numbers.h"

namespace corvella {

using namespace pc::literals;

namespace {

constexpr std::string_view shades = "▒▒▒▒▒"_cp;
constexpr std::string_view oneShade = "▒"_cp;

void drawHeading(pc::Console& console, const ProgramState& state, ControlKeyBar& controlKeyBar) {
    console.clear();
    console.printLine("                         *** WAYPOINT ENTRY ***");
    console.print("> ");
    console.reverse();
    console.printGlyphs(state.presentAirplane.name);
    console.normal();
    console.moveToColumn(52);
    console.print("Wind toggle is (");
    console.print(state.flags.windToggle);
    console.printLine(")");
    console.printLine(
        "                                           ╔═════════════════════════════════╗"_cp);
    console.printLine(
        "> 20 Waypoints allowed (1 to 5 characters) ║      <RET> Enter waypoint       ║"_cp);
    console.printLine(
        "> Normally use UPPERcase (see MANUAL4)     ║ <RET><RET> Generate FLIGHT PLAN ║"_cp);
    console.printLine(
        "> \"?\" for Waypoint to activate name search ║        <-> Delete waypoint      ║"_cp);
    console.printLine(
        "> ^R to list Route files (.RTE files)      ║      <ESC> PRIMARY DEFAULTS     ║"_cp);
    console.printLine(
        "                                           ╚═════════════════════════════════╝"_cp);
    if (state.routeFromFile) {
        // Row 7 holds the "^R to list" line printed above, so this text replaces it to the left of
        // the box.
        console.locate(7, 1);
        console.print("> ");
        console.reverse();
        console.printGlyphs(state.route.fileName);
        console.normal();
        console.print(" will be used: ^R to cancel");
    }
    console.locate(9, 1);
    console.printLine("Enter...  Cruise Altitude in feet (or)");
    console.printLine("          \"0\" to suppress climb profile (or)");
    console.printLine("          <RET>urn for default to 5000 ft.");
    controlKeyBar.showOnly({ControlKey::route});
    drawControlKeyBar(console, controlKeyBar);
}

// How the cruise altitude ended: typed, or the screen left with ESC or ^R.
enum class AltitudeEnd { typed, escape, routeFiles };

// Takes the cruise altitude text key by key.
AltitudeEnd typeAltitude(pc::Console& console, std::string& text) {
    console.locate(12, 1);
    console.print("Enter Cruise Altitude--> ");
    console.print(shades);
    console.locate(12, 26);
    // The caller passes the same string again after an error, so the refused text must go before
    // the next attempt.
    text.clear();
    for (;;) {
        pc::Key key = console.waitAnyKey();
        // The "?" is dropped silently here, though fitsTypedField would take it and a waypoint
        // cell does.
        if (key.isExtended() || key.is('?')) continue;
        if (key.is(pc::keys::escape)) return AltitudeEnd::escape;
        if (key.is(pc::keys::ctrlR)) return AltitudeEnd::routeFiles;
        if (key.is(pc::keys::enter)) return AltitudeEnd::typed;
        if (key.is(pc::keys::backspace)) {
            if (text.empty()) continue;
            text.pop_back();
            console.cursorLeft();
            console.print(oneShade);
            console.cursorLeft();
        } else if (!fitsTypedField(key)) {
            console.beep();
        } else {
            text += static_cast<char>(key.code);
            console.printGlyphs(text.substr(text.size() - 1));
        }
    }
}

// The cruise altitude, unless the screen is left with ESC or ^R.
AltitudeEnd enterCruiseAltitude(pc::Console& console, Route& route) {
    std::string text;
    for (;;) {
        AltitudeEnd end = typeAltitude(console, text);
        if (end != AltitudeEnd::typed) return end;
        if (text.empty() || text[0] < 'A' || text[0] > 'Z') break;
        console.beep();
        // The message starts beyond the five shades, which fill columns 26 to 30, and is cleared
        // after the loop.
        console.locate(12, 32);
        console.print("...Error, numerical entry only, re-enter");
    }
    // The error message ends at column 71, past the 55 columns blanked row by row below, so row 12
    // is first cleared at nearly full width.
    console.locate(12, 1);
    console.blank(79);
    if (text == "0")
        route.cruiseAltitude = 0;
    else if (text.empty())
        route.cruiseAltitude = 5000;
    else
        route.cruiseAltitude = pc::numericValue(text);
    for (int row = 9; row <= 24; ++row) {
        console.locate(row, 1);
        console.blank(55);
    }
    console.locate(9, 1);
    console.print("Cruise Altitude-->");
    console.print(pc::plainNumber(route.cruiseAltitude));
    if (text.empty()) console.print("<--default");
    if (text == "0") console.print("<--climb profile suppressed");
    return AltitudeEnd::typed;
}

// The frame has to agree with gridCell: drawn from row 10, its cell rows fall on 11 and 13, and
// its left border at column 19 puts cell 1 at column 20.
void drawGrid(pc::Console& console) {
    console.locate(10, 1);
    console.printLine(
        "                  ┌─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┐"_cp);
    console.printLine(
        "Enter Waypoints-->│     │     │     │     │     │     │     │     │     │     │"_cp);
    console.printLine(
        "                  ├─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┤"_cp);
    console.printLine(
        "                  │     │     │     │     │     │     │     │     │     │     │"_cp);
    console.printLine(
        "                  └─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┘"_cp);
}

void toCell(pc::Console& console, int cell) {
    CellPosition at = gridCell(cell);
    console.locate(at.row, at.column);
}

void blankCell(pc::Console& console, int cell) {
    toCell(console, cell);
    console.blank(5);
    toCell(console, cell);
}

} // namespace

Screen waypointEntry(const PlannerContext& planner) {
    ProgramState& state = planner.state;
    pc::Console& console = planner.machine.console;
    Route& route = state.route;
    drawHeading(console, state, planner.controlKeyBar);
    state.pendingUserWaypoints.clear();
    switch (enterCruiseAltitude(console, route)) {
    case AltitudeEnd::escape:
        return Screen::enterPrimaryDefaults;
    case AltitudeEnd::routeFiles:
        return Screen::routeFiles;
    case AltitudeEnd::typed:
        break;
    }
    drawGrid(console);

    int cell = 1;
    if (state.routeFromFile) {
        // A count outside 0 to 20 would run past the grid. With 3 waypoints loaded, typing goes on
        // in cell 4; with 20, the loop below ends on its first pass without waiting for a key.
        int loaded = std::clamp(route.count, 0, Route::maxWaypoints);
        for (int slot = 1; slot <= loaded; ++slot)
            printInCell(console, slot, route.waypoints[slot].ident);
        state.routeFromFile = false;
        cell = loaded + 1;
    }
    std::string text;
    for (;;) {
        toCell(console, cell);
        if (cell == Route::maxWaypoints + 1) {
            console.beep();
            console.locate(16, 1);
            console.print("20 WAYPOINTS HAVE BEEN ENTERED.  GENERATING FLIGHT PLAN NOW.");
            route.count = Route::maxWaypoints;
            return Screen::lookupRoute;
        }
        if (text.empty()) {
            console.print(shades);
            toCell(console, cell);
        }
        // The cursor follows the typed characters: two of them in cell 3 put it at row 11, column
        // 34.
        CellPosition at = gridCell(cell);
        console.locate(at.row, at.column + static_cast<int>(text.size()));
        pc::Key key = console.waitAnyKey();
        if (key.isExtended()) continue;
        if (key.is(pc::keys::ctrlR)) {
            emptyIdentifiers(route);
            return Screen::routeFiles;
        }
        if (key.is(pc::keys::escape)) {
            console.clear();
            emptyIdentifiers(route);
            return Screen::enterPrimaryDefaults;
        }
        if (key.is(pc::keys::enter)) {
            if (text.empty()) {
                // RETURN in an empty cell ends the route before that cell: in cell 4 the count
                // becomes 3, in cell 1 it becomes 0.
                blankCell(console, cell);
                route.count = cell - 1;
                return Screen::lookupRoute;
            }
            // The cursor stands just after the text, so this wipes the shades that are left, three
            // of them after "AB".
            console.blank(5 - static_cast<int>(text.size()));
            // The whole slot is reset first, so that the prefix, frequency or position texts of an
            // earlier waypoint do not stay with the new identifier.
            route.waypoints[cell] = Waypoint{};
            route.waypoints[cell].ident = storedIdent(text);
            text.clear();
            ++cell;
        } else if (key.is(pc::keys::backspace)) {
            if (text.empty()) continue;
            text.pop_back();
            console.cursorLeft();
            console.print(oneShade);
            console.cursorLeft();
        } else if (key.is('-')) {
            // Tested before fitsTypedField, which would accept "-" as a character, so an
            // identifier typed here cannot contain one. With text in the cell, just that text
            // goes; from an empty cell 4 the entry steps back and clears cell 3.
            blankCell(console, cell);
            if (text.empty() && cell > 1) {
                --cell;
                route.waypoints[cell].ident.clear();
                blankCell(console, cell);
            }
            text.clear();
        } else if (!fitsTypedField(key)) {
            console.beep();
        } else if (text.size() == 5) {
            console.beep();
            // A sixth character throws away the five already typed and is not kept itself. Control
            // codes were turned away above, so they beep without costing the text.
            blankCell(console, cell);
            text.clear();
        } else {
            text += static_cast<char>(key.code);
            console.printGlyphs(text.substr(text.size() - 1));
        }
    }
}

} // namespace corvella
