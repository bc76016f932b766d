/*
 * Shows the airplane's figures and runs the key loop that changes them until a key leads to
 * another screen. Keys either act on the state and fall through to a full redraw, repaint just
 * their own rows and read the next key, or return the next screen. Edits go straight into the
 * present airplane, whose figures are then copied to the plan's figures. The row of the fuel unit
 * sentence is passed from the drawing code to the unit switch, as it depends on the length of the
 * airplane's name.
 */
#include "corvella/aircraft/primary_defaults.h"

#include "corvella/aircraft/figure_dialog.h"
#include "corvella/aircraft/figure_texts.h"
#include "corvella/ui/control_key_bar.h"
#include "corvella/ui/quit_question.h"
#include "pc/cp437.h"
#include "pc/lineentry.h"
#include "pc/numbers.h"

namespace corvella {

using namespace pc::literals;

namespace {

// The sentence of the fuel unit, from the cursor on.
void printFuelUnitSentence(pc::Console& console, const PlannerFlags& flags) {
    console.print("       Enter all speeds in KNOTS, fuel in ");
    console.print(flags.fuelUnitWord());
    console.print(" (^F for ");
    console.print(flags.otherFuelUnitWord());
    console.print(")");
}

// The cursor ends on the question mark itself, where the typed letter is expected.
void printPrompt(pc::Console& console) {
    console.locate(23, 1);
    console.print("...Choice: ?");
    console.cursorLeft();
}

void drawFigures(pc::Console& console, const PerformanceFigures& figures, float density) {
    // The loop number serves as the figure and as its row: 0 is row <A> and 8 is row <I>, the same
    // order the key loop relies on.
    for (int i = 0; i < 9; ++i) {
        auto figure = static_cast<Figure>(i);
        FigureValues values = figureValues(figures, figure, density);
        // FUELonBOARD above 999.49 pounds takes the whole-pound row.
        std::string_view row = textsOf(figure).primaryRow;
        if (figure == Figure::blockFuel && values.second > largestTenthsPounds) {
            row = fuelOnBoardInWholePounds.primaryRow;
            values.second = pc::roundHalfUp(values.second);
        }
        console.printLine(figureRow(row, values.first, values.second));
    }
}

// Draws the whole screen and returns the row of the fuel unit sentence: row 6, or row 7 when a
// long airplane name has pushed the heading down a row.
int drawScreen(pc::Console& console, const ProgramState& state, ControlKeyBar& controlKeyBar) {
    console.clear();
    console.printLine("                      ╔═════════════════════════╗"_cp);
    console.print("  ");
    console.reverse();
    console.printGlyphs(state.presentAirplane.name);
    console.normal();
    console.moveToColumn(23);
    console.print("║*** PRIMARY  DEFAULTS ***║    Wind toggle is ("_cp);
    console.print(state.flags.windToggle);
    console.printLine(")");
    console.printLine(" <L>ist files         ╚═════════════════════════╝"_cp);
    console.printLine("                   Use UPPERcase for ALL menu choices");
    console.printLine("            <ESC>ape normally returns program to this screen ");
    // The row has to be read between the heading and the sentence, since printing the sentence
    // moves the cursor on.
    int fuelSentenceRow = console.row();
    printFuelUnitSentence(console, state.flags);
    console.lineEnd();
    console.lineEnd();
    drawFigures(console, state.presentAirplane.figures, state.flags.fuelDensity);
    console.lineEnd();
    console.printLine("Enter letter to change (or)...");
    console.printLine(" <P>ROGRAM CONTROL MENU                    ...Data file control toggles");
    console.printLine(" <W>ind Entry Screen                       ...Winds aloft entry & toggle");
    console.printLine(" <RET>urn for Waypoint Entry Screen        ...Enter waypoints & cruise alt");
    // The set of keys is chosen before the bar is drawn, and the prompt comes last so that the
    // cursor waits there.
    controlKeyBar.showOnly(
        {ControlKey::density, ControlKey::fuel, ControlKey::quit, ControlKey::wind});
    drawControlKeyBar(console, controlKeyBar);
    printPrompt(console);
    return fuelSentenceRow;
}

void blankRow(pc::Console& console, int row) {
    console.locate(row, 1);
    console.blank(78);
}

// The figures need no redraw, because the fuel and burn rows show gallons and pounds side by side
// whichever unit is set. The flag is flipped first so that the message and the sentence speak of
// the new unit. Row 23 ends up blank, so the caller has to print the prompt again.
void switchFuelUnit(pc::Console& console, PlannerFlags& flags, int fuelSentenceRow) {
    flags.fuelInPounds = !flags.fuelInPounds;
    console.locate(23, 1);
    console.printLine(flags.fuelUnitMessage());
    console.locate(fuelSentenceRow, 1);
    printFuelUnitSentence(console, flags);
    console.locate(24, 1);
    console.print("...any key to continue");
    console.waitAnyKey();
    blankRow(console, 23);
    blankRow(console, 24);
}

// Writes from the cursor on, so the caller must first place it at the start of row 23; the entry
// line then falls on row 24.
void changeFuelDensity(pc::Console& console, PlannerFlags& flags) {
    console.print(
        pc::numericFieldTemplate("Present FUEL DENSITY is #.##  Ppg", {flags.fuelDensity}));
    console.moveToColumn(44);
    console.printLine("...Hit <RET> for no change");
    console.print("Enter new FUEL DENSITY: ");
    shadedEntryField(console, "▒▒▒▒▒"_cp);
    float typed = pc::enterNumber(console, "");
    // A density of 0 or below would make every pound figure meaningless: it changes nothing.
    if (typed > 0) flags.fuelDensity = typed;
}

} // namespace

// At the top of each pass key holds a key not yet handled, so every path that stays in the loop
// has to read the next one. A key without a meaning here simply redraws the screen.
Screen showPrimaryDefaults(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    pc::Console& console = machine.console;
    int fuelSentenceRow = drawScreen(console, state, planner.controlKeyBar);
    pc::Key key = console.waitAnyKey();
    for (;;) {
        // Stands before the lowercase test so that a small q also asks to quit instead of being
        // refused.
        if (key.is('Q') || key.is('q') || key.is(pc::keys::ctrlQ)) {
            confirmQuit(machine);
        } else if (key.present && key.code >= 'a' && key.code <= 'z') {
            console.locate(23, 1);
            console.beep();
            console.print("Use UPPERcase for ALL menu selections      ...hit <RET>urn to continue");
            // Other keys are swallowed until <RET>; the key read after that is handled as a new
            // choice.
            while (!console.waitAnyKey().is(pc::keys::enter)) {
            }
            blankRow(console, 23);
            key = console.waitAnyKey();
            continue;
        } else if (key.is(pc::keys::ctrlF)) {
            switchFuelUnit(console, state.flags, fuelSentenceRow);
            printPrompt(console);
            key = console.waitAnyKey();
            continue;
        } else {
            // The figure and density dialogs start on this row.
            console.locate(23, 1);
            // Extended keys are kept out because their codes can coincide with letters. The letter
            // gives the figure by its distance from A: C is 2, the rate of climb.
            if (key.present && !key.isExtended() && key.code >= 'A' && key.code <= 'I') {
                auto figure = static_cast<Figure>(key.code - 'A');
                PerformanceFigures& figures = state.presentAirplane.figures;
                changeFigure(console, state.flags, figures, figure,
                             oldFigureTemplate(figure, figures, state.flags.fuelDensity), {23, 44});
            } else if (key.is(pc::keys::ctrlD)) {
                changeFuelDensity(console, state.flags);
            } else if (key.is('L')) {
                // Keeps the unit in force before the file list is opened.
                state.fuelUnitBeforeList = state.flags.fuelInPounds;
                return Screen::airplaneFileList;
            } else if (key.is('W') || key.is(pc::keys::ctrlW)) {
                // Going to the wind screens by this key also turns the wind toggle on.
                state.flags.windToggle = "ON";
                return Screen::windScreens;
            } else if (key.is(pc::keys::enter)) {
                return Screen::waypointEntry;
            } else if (key.is('P')) {
                return Screen::programControlMenu;
            }
        }
        blankRow(console, 23);
        blankRow(console, 24);
        // The flight plan table and its print-out read planFigures, not the airplane's own
        // figures. Copying before the next key is read means that no exit from this screen can
        // leave them behind a change made here.
        state.planFigures = state.presentAirplane.figures;
        fuelSentenceRow = drawScreen(console, state, planner.controlKeyBar);
        key = console.waitAnyKey();
    }
}

} // namespace corvella
