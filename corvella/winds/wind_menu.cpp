// The wind menu: add, change, enter anew, print, the wind toggle and the way out. It stands
// below the WIND TABLE, or alone under "WIND MENU options" when the table is empty.
#include <string>

#include "corvella/winds/wind_print.h"
#include "corvella/winds/wind_steps.h"
#include "pc/cp437.h"

namespace corvella {

using namespace pc::literals;

namespace {

// The rows of the menu below its first line, and the column of the "?".
constexpr int toggleLine = 4;
// With the menu at row 17, its lowest position, the prompt falls on row 24.
constexpr int promptLine = 7;
// The prompt text is seven characters long and ends in the "?".
constexpr int promptColumn = 7;

// The toggle stands both on row 2 and in the menu, so the two are redrawn together. The trailing
// blank matters when OFF becomes ON: the text is one character shorter and would leave the old
// parenthesis behind.
void drawToggleLines(pc::Console& console, const std::string& toggle, int menuRow) {
    console.locate(2, 42);
    console.print("Wind toggle is (" + toggle + ") ");
    console.locate(menuRow + toggleLine, 1);
    console.print("<W>ind toggle is (" + toggle + ") ");
}

void drawPrompt(pc::Console& console, int menuRow) {
    console.locate(menuRow + promptLine, 1);
    console.print(" └──> ?"_cp);
    console.cursorLeft();
}

void drawMenu(pc::Console& console, const std::string& toggle, int menuRow) {
    console.locate(menuRow, 1);
    console.printLine("<A>dd more winds to table");
    console.printLine("<C>hange/correct a wind entry");
    console.printLine("<E>nter new winds (clears WIND TABLE)");
    console.printLine("<P>rint hard copy of WIND TABLE");
    drawToggleLines(console, toggle, menuRow);
    // The toggle line is printed without a line end, so the next one has to be placed by row.
    console.locate(menuRow + toggleLine + 1, 1);
    console.printLine("<ESC>ape (terminate wind entry)");
    console.printLine(" │ "_cp);
    drawPrompt(console, menuRow);
}

// Puts the typed character over the "?" and returns the cursor to it. The code is cut to one char,
// so extended keys must be filtered out before.
void echoAtPrompt(pc::Console& console, pc::Key key, int menuRow) {
    console.locate(menuRow + promptLine, promptColumn);
    console.print(std::string(1, static_cast<char>(key.code)));
    console.locate(menuRow + promptLine, promptColumn);
}

} // namespace

// Draws the menu once and then serves keys until one leads to another step. A toggle change and a
// successful print stay in the loop; a key with no meaning here is only echoed.
WindStep runWindMenu(pc::Machine& machine, ProgramState& state, int menuRow) {
    pc::Console& console = machine.console;
    drawMenu(console, state.flags.windToggle, menuRow);
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (!key.present || key.isExtended()) continue;
        echoAtPrompt(console, key, menuRow);
        if (key.is('A')) return addWinds(console, state, menuRow);
        if (key.is('C')) return changeWind(console, state, menuRow);
        if (key.is('E')) return WindStep::entryScreen;
        if (key.is(pc::keys::escape)) return WindStep::leave;
        if (key.is('P')) {
            // With nothing to print, P opens the entry screen instead.
            if (state.windTable.empty()) return WindStep::entryScreen;
            if (!printWindTable(machine.printer, state.windTable)) {
                console.beep();
                // Row 24 is also the prompt's row when the menu starts at 17. Returning to the
                // table screen after the key redraws everything and so removes the message.
                console.locate(24, 1);
                console.print("PRINTER OFF LINE ...hit <RET>");
                console.waitAnyKey();
                return WindStep::tableScreen;
            }
        } else if (key.is('W')) {
            std::string& toggle = state.flags.windToggle;
            toggle = toggle == "ON" ? "OFF" : "ON";
            // Only the toggle texts and the prompt are redrawn; the prompt is included because the
            // echoed W has replaced its "?".
            drawToggleLines(console, toggle, menuRow);
            drawPrompt(console, menuRow);
        }
    }
}

WindStep windMenuOptionsScreen(pc::Machine& machine, ProgramState& state) {
    pc::Console& console = machine.console;
    console.clear();
    console.locate(2, 1);
    // The toggle at the right of this row is not written here, since drawing the menu adds it.
    console.print("   WIND MENU options");
    return runWindMenu(machine, state, 4);
}

} // namespace corvella
