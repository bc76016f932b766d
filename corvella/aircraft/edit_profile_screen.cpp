// The edit screen of EDIT MODE: the nine figures and six toggles of the profile being created
// or edited, changed here and written with <W>.
#include <algorithm>
#include <string>

#include "corvella/aircraft/airplane_file.h"
#include "corvella/aircraft/edit_mode.h"
#include "corvella/aircraft/figure_dialog.h"
#include "corvella/aircraft/figure_texts.h"
#include "pc/failure.h"
#include "pc/page.h"

namespace corvella {

namespace {

constexpr int lastTextRow = pc::screenRows - 1;

struct ToggleLine {
    const char* label;
    const char* note;
};

constexpr ToggleLine toggleLines[] = {
    {" <J> Lat/Lon/Var        = (", "       ...normally (ON)"},
    {" <K> NAVAIDS.DAT        = (", "       ...normally (ON)"},
    {" <L> AIRPORT1.DAT       = (", "       ...normally (ON)"},
    {" <M> AIRPORTX.DAT       = (", "       ...normally (OFF)"},
    {" <N> YOURDATA.DAT       = (", "       ...normally (ON)"},
    {" <O> Write YOURDATA.DAT = (", "       ...normally (OFF)"},
};

// This screen's rule: "ON" becomes "OFF"; "OFF" and any other text become "ON". (The PROGRAM
// CONTROL MENU flips the other way round.)
void flipToggle(std::string& toggle) {
    toggle = toggle == "ON" ? "OFF" : "ON";
}

void drawEditScreen(pc::Console& console, const ProgramState& state, std::string_view heading) {
    const AirplaneProfile& profile = state.editProfile;
    console.clear();
    console.moveToColumn(20);
    console.print(heading);
    console.reverse();
    console.printGlyphs(profile.name);
    console.normal();
    console.lineEnd();
    console.printLine("PRIMARY DEFAULTS");
    for (int i = 0; i < 9; ++i) {
        auto figure = static_cast<Figure>(i);
        FigureValues values = figureValues(profile.figures, figure, state.flags.fuelDensity);
        console.printLine(figureRow(textsOf(figure).editRow, values.first, values.second));
    }
    console.printLine("TOGGLES");
    for (std::size_t i = 0; i < profile.toggles.size(); ++i) {
        console.print(toggleLines[i].label);
        console.print(profile.toggles[i]);
        console.print(")");
        console.moveToColumn(37);
        console.printLine(toggleLines[i].note);
    }
    console.lineEnd();
    console.printLine("Enter letter to change (or)...");
    console.print(" <W>rite these values to: ");
    console.reverse();
    console.printGlyphs(profile.name);
    console.normal();
    console.lineEnd();
    console.print(state.creatingFile ? " <ESC>ape to abort creation of this file"
                                     : " <ESC>ape with NO changes to this file");
    console.moveToColumn(61);
    console.print("...Choice: ?");
    console.cursorLeft();
}

void writeProfile(pc::Machine& machine, ProgramState& state) {
    pc::Console& console = machine.console;
    const AirplaneProfile& profile = state.editProfile;
    // The name comes from a typed entry or from the first line of the file that was read; it
    // must be a bare name the disk takes before anything is asked or touched.
    if (!pc::dosName(profile.name))
        throw pc::Failure("Bad file name for an airplane file: " + profile.name);
    // Two rows below the prompt; a long name that pushed the prompt down to the last rows
    // still keeps these lines in the text area, off the bottom row.
    int row = std::min(console.row() + 2, lastTextRow);
    // Any directory entry of that name counts, readable or not, so nothing is replaced unasked.
    if (machine.disk.find(profile.name)) {
        console.locate(row, 1);
        console.beep();
        console.printGlyphs(profile.name);
        console.print(" EXISTS, OVERWRITE? (Y/N)");
        pc::Key answer = console.waitAnyKey();
        if (!answer.is('Y') && !answer.is('y')) return;
    }
    console.locate(row, 1);
    printStarBanner(console, "***        Writing these parameters to: ", profile.name);
    if (auto error = writeAirplaneFile(machine.disk, profile, profile.name))
        failFileOperation("Cannot write", profile.name, error);
    if (sameAirplaneFile(profile.name, state.presentAirplane.name))
        state.airplaneFileRewritten = true;
    console.lineEnd();
    console.print("Any key to continue...");
    console.waitAnyKey();
}

} // namespace

void runEditScreen(pc::Machine& machine, ProgramState& state, std::string_view firstHeading) {
    pc::Console& console = machine.console;
    std::string_view heading = firstHeading;
    for (;;) {
        drawEditScreen(console, state, heading);
        heading = "Editing Airplane file: ";
        pc::Key key = console.waitAnyKey();
        if (key.present && !key.isExtended() && key.code >= 'A' && key.code <= 'I') {
            auto figure = static_cast<Figure>(key.code - 'A');
            console.lineEnd();
            console.lineEnd();
            changeFigure(console, state.flags, state.editProfile.figures, figure,
                         textsOf(figure).editOldTemplate, {0, 42});
        } else if (key.present && !key.isExtended() && key.code >= 'J' && key.code <= 'O') {
            flipToggle(state.editProfile.toggles[key.code - 'J']);
        } else if (key.is('W')) {
            writeProfile(machine, state);
            return;
        } else if (key.is(pc::keys::escape)) {
            console.lineEnd();
            console.lineEnd();
            console.print("No changes made, returning to program");
            return;
        }
    }
}

} // namespace corvella
