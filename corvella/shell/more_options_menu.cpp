/*
 * Draws the menu once and then serves one key after another, working on the flags shared with the
 * other screens. A key either leaves for another screen or runs an action that talks to the user
 * in two message rows, which the loop blanks afterwards so that the menu above need not be
 * redrawn. Printer actions all go through sendToPrinter, which ends in a pause. Only a declined
 * quit draws the menu again within the loop.
 */
#include "corvella/shell/more_options_menu.h"

#include "corvella/ui/control_key_bar.h"
#include "corvella/ui/quit_question.h"
#include "pc/cp437.h"
#include "pc/failure.h"
#include "pc/lineentry.h"
#include "pc/numbers.h"

namespace corvella {

using namespace pc::literals;

namespace {

// The two rows the actions write in. They lie below the menu's text, and blankMessageRows clears
// exactly these, so an action that writes elsewhere would leave its text behind.
constexpr int messageRow = 23;
constexpr int pauseRow = 24;

void drawMenu(pc::Console& console, ControlKeyBar& controlKeyBar) {
    console.clear();
    const std::string_view box[] = {
        "╔═══════════════════╗"_cp,
        "║ MORE OPTIONS menu ║"_cp,
        "║   <ESC> to exit   ║"_cp,
        "╚═══════════════════╝"_cp,
    };
    for (int row = 1; row <= 4; ++row) {
        console.locate(row, 27);
        console.print(box[row - 1]);
    }
    console.locate(5, 1);
    // The 16 lines fill rows 5 to 20 and the last one, printed after the loop without a line end,
    // stands on row 21. Two more lines would reach the message rows.
    for (std::string_view line : {
             "       Options listed may be activated/deactivated from THIS menu,",
             "                     or from the menus listed below.",
             "    Whenever allowed, these options are displayed at bottom of screen.",
             "Activate options with the CONTROL (^) key, and the appropriate option key.",
             "",
             "       PRIMARY DEFAULTS                         WAYPOINT ENTRY screen",
             "^D  set fuel Density                     ^R  Route files (select Route)",
             "^F  Fuel pounds/gallons (toggle)",
             "^Q  Quit program (<Q>uit also works)            FLIGHT PLAN screen",
             "                                         ^C  Condensed/normal print (toggle)",
             "       OPTIONS menu                      ^E  Eject page from printer",
             "^F  Fuel pounds/gallons (toggle)",
             "^R  Route files (reverse Route)                 PROGRAM CONTROL menu",
             "^W  WIND TABLE access                    ^Q  Quit program (<Q>uit also works)",
             "",
             "       MORE OPTIONS menu                        AIRPLANE EDIT mode",
         })
        console.printLine(line);
    console.print("^R  Route files (save Route)             ^F  Fuel pounds/gallons (toggle)");
    controlKeyBar.reset();
    drawControlKeyBar(console, controlKeyBar);
}

void blankMessageRows(pc::Console& console) {
    for (int row = messageRow; row <= pauseRow; ++row) {
        console.locate(row, 1);
        console.blank(75);
    }
}

// "...any key to continue"; the key only ends the pause.
void pause(pc::Console& console) {
    console.locate(pauseRow, 1);
    console.print("...any key to continue");
    console.waitAnyKey();
}

void showMessage(pc::Console& console, std::string_view text) {
    console.locate(messageRow, 1);
    console.print(text);
}

// Sends a printer code and, when it does not get through, replaces the message with the
// off-line text; then the pause.
void sendToPrinter(pc::Machine& machine, std::string_view code) {
    pc::Console& console = machine.console;
    bool sent = machine.printer.sendControl(code);
    // The job is ended whether or not the code got through.
    machine.printer.endJob();
    if (!sent) {
        // The old message is blanked first: "PRINTER OFF LINE" is shorter, and the tail of
        // "Condensed print will be sent to printer" would stay beside it.
        console.locate(messageRow, 1);
        console.blank(75);
        console.locate(messageRow, 1);
        console.beep();
        console.printLine("PRINTER OFF LINE");
    }
    pause(console);
}

void switchCondensedPrint(pc::Machine& machine, PlannerFlags& flags) {
    // Flipped first, so the message and the code sent both follow the new setting. The setting
    // stays flipped when the printer does not take the code.
    flags.condensedPrint = !flags.condensedPrint;
    showMessage(machine.console, flags.condensedPrint ? "Condensed print will be sent to printer"
                                                      : "Normal print will be sent to printer");
    sendToPrinter(machine,
                  flags.condensedPrint ? pc::printerCodes::condensed : pc::printerCodes::normal);
}

void ejectPage(pc::Machine& machine) {
    showMessage(machine.console, "Ejecting page from printer");
    machine.console.lineEnd();
    sendToPrinter(machine, pc::printerCodes::formFeed);
}

// A density of 0 or below would make every pound figure meaningless: it changes nothing.
void changeFuelDensity(pc::Console& console, PlannerFlags& flags) {
    // The density in use goes on the message row and the question on the row below it. No pause
    // follows, since the entry itself waits for the user, and the loop blanks both rows right
    // after it.
    showMessage(console, pc::numericFieldTemplate(
                             "Present FUEL DENSITY is #.## Ppg   ...Hit <RET> for no change",
                             {flags.fuelDensity}));
    console.lineEnd();
    float typed = pc::enterNumber(console, "Enter new FUEL DENSITY: ");
    if (typed > 0) flags.fuelDensity = typed;
}

void switchFuelUnit(pc::Console& console, PlannerFlags& flags) {
    // The flag changes before the message is asked for, so the text can tell the unit now in
    // force.
    flags.fuelInPounds = !flags.fuelInPounds;
    showMessage(console, flags.fuelUnitMessage());
    console.lineEnd();
    pause(console);
}

} // namespace

Screen moreOptions(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    pc::Console& console = machine.console;
    PlannerFlags& flags = planner.state.flags;
    drawMenu(console, planner.controlKeyBar);
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (key.is(pc::keys::escape)) {
            console.clear();
            // Brings back the screen saved before this menu was opened over it; the menu itself
            // saves nothing.
            console.restoreScreen();
            return Screen::optionsMenu;
        }
        if (key.is(pc::keys::ctrlW)) {
            // Set before leaving, so that the wind screens find it in the shared flags when the
            // runner starts them.
            flags.windReturnToMoreOptions = true;
            return Screen::windScreens;
        }
        if (key.is(pc::keys::ctrlR)) {
            // This flag is what makes routeFiles save instead of load, and also what makes it
            // return here. Without it the same screen would load a route and go on to WAYPOINT
            // ENTRY.
            flags.routeSaveRequested = true;
            return Screen::routeFiles;
        }
        if (key.is(pc::keys::ctrlQ) || key.is('Q')) {
            // Unlike confirmQuit, a confirmed quit here leaves the screen as it stands.
            if (askQuitProgram(console)) pc::endProgram(0);
            // Reached when the quit was declined: the whole menu is drawn anew, not just the
            // message rows.
            drawMenu(console, planner.controlKeyBar);
            continue;
        }
        if (key.is(pc::keys::ctrlC))
            switchCondensedPrint(machine, flags);
        else if (key.is(pc::keys::ctrlD))
            changeFuelDensity(console, flags);
        else if (key.is(pc::keys::ctrlE))
            ejectPage(machine);
        else if (key.is(pc::keys::ctrlF))
            switchFuelUnit(console, flags);
        else
            continue;
        // Only keys that ran an action get here; an unknown key has gone back to waiting with the
        // screen untouched.
        blankMessageRows(console);
    }
}

} // namespace corvella
