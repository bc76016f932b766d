/*
 * Shows the data-file toggles with their present values and acts on one key per round, redrawing
 * the whole menu each time, so a flipped toggle shows its new value at once. One table drives both
 * the drawing and the key handling. Help and a declined quit fall through to the next round, while
 * restart and ESC return the next screen to the runner.
 */
#include "corvella/shell/program_control_menu.h"

#include <string>

#include "corvella/shell/help_viewer.h"
#include "corvella/ui/control_key_bar.h"
#include "corvella/ui/quit_question.h"
#include "corvella/waypoints/add_waiting_waypoints.h"
#include "pc/cp437.h"

namespace corvella {

using namespace pc::literals;

namespace {

// The toggle is a pointer to a member, not to a string: the table holds no state, and a row reads
// or flips the flags of whichever ProgramState it is applied to.
struct ToggleRow {
    char key;
    std::string PlannerFlags::*toggle;
    const char* label;
};

// A new toggle needs only a row here; the order is the order on screen. Its key must differ from
// those the menu tests itself, or one press would do both.
constexpr ToggleRow toggleRows[] = {
    {pc::keys::ctrlL, &PlannerFlags::latLonVarToggle,
     "^L  Latitude, Longitude, Variation displayed"},
    {pc::keys::ctrlN, &PlannerFlags::navaidsToggle, "^N  NAVAIDS.DAT"},
    {pc::keys::ctrlA, &PlannerFlags::airport1Toggle, "^A  AIRPORT1.DAT"},
    {pc::keys::ctrlX, &PlannerFlags::airportXToggle, "^X  AIRPORTX.DAT"},
    {pc::keys::ctrlY, &PlannerFlags::yourDataToggle, "^Y  YOURDATA.DAT"},
    {pc::keys::ctrlW, &PlannerFlags::writeYourDataToggle, "^W  Write (add) to YOURDATA.DAT"},
};

// This menu's rule: "OFF" becomes "ON"; "ON" and an empty toggle become "OFF". (EDIT MODE
// flips the other way round.)
void flipToggle(std::string& toggle) {
    toggle = toggle == "OFF" ? "ON" : "OFF";
}

void drawMenu(pc::Console& console, const ProgramState& state, ControlKeyBar& controlKeyBar) {
    console.clear();
    console.printLine("         ╔═══════════════════════════════╗"_cp);
    console.printLine("         ║*** PROGRAM CONTROL(^) MENU ***║"_cp);
    console.printLine("         ╚═══════════════════════════════╝"_cp);
    console.lineEnd();
    console.printLine("TOGGLES");
    for (const ToggleRow& row : toggleRows) {
        console.print(" (");
        console.print(state.flags.*row.toggle);
        console.print(")");
        // " (OFF)", " (ON)" and the empty " ()" differ in width, so a fixed column keeps the
        // labels in line.
        console.moveToColumn(9);
        console.printLine(row.label);
    }
    console.printLine(" ──────────────────────────────────────"_cp);
    console.printLine("        <H>elp (user instructions)");
    console.printLine("        <R>estart program (clears variables)");
    console.printLine("        <Q>uit program (return to DOS)");
    console.print("        <ESC>ape to PRIMARY DEFAULTS Screen");
    controlKeyBar.showOnly({ControlKey::quit});
    drawControlKeyBar(console, controlKeyBar);
}

} // namespace

Screen programControlMenu(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    pc::Console& console = machine.console;
    for (;;) {
        drawMenu(console, state, planner.controlKeyBar);
        pc::Key key = console.waitAnyKey();
        for (const ToggleRow& row : toggleRows)
            if (key.is(row.key)) flipToggle(state.flags.*row.toggle);
        // Called after every key, not only ^W, and after the flip, so it works with the toggles as
        // they now stand.
        addWaitingWaypointsWhenWriteIsOn(planner);
        if (key.is('H')) showHelp(machine);
        // Nothing is cleared here: the runner renews the state and the services when it gets this
        // screen.
        if (key.is('R')) return Screen::restart;
        if (key.is('Q') || key.is('q') || key.is(pc::keys::ctrlQ)) {
            // When this comes back, the quit was declined and the loop draws the menu again.
            confirmQuit(machine);
        } else if (key.is(pc::keys::escape)) {
            console.clear();
            return Screen::showPrimaryDefaults;
        }
    }
}

} // namespace corvella
