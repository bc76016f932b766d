/*
 * Draws the opening screen and waits for a key that chooses the next step: printing, the list or
 * the quit question. Other keys are ignored.
 */
#include "pc/cp437.h"
#include "wptedit/editor.h"
#include "wptedit/keys.h"

namespace wptedit {

using namespace pc::literals;

Next openingMenu(Editor& editor) {
    pc::Console& console = editor.console();
    console.clear();
    auto write = [&](int row, int column, std::string_view text) {
        console.locate(row, column);
        console.print(text);
    };
    write(5, 23, "╔════════════════════════════╗"_cp);
    write(6, 23, "║     YOURDATA vers 4.1      ║"_cp);
    write(7, 23, "╚════════════════════════════╝"_cp);
    write(8, 21, "          Do you wish to");
    write(10, 21, "<V>iew YOURDATA.DAT on your monitor");
    write(11, 19, "(select <V>iew first to enter EDIT mode)");
    write(13, 21, "<P>rint YOURDATA.DAT on your printer");
    write(17, 21, "        (<ESC>ape to quit)");
    // Row 15 is written last, after row 17, so that the cursor stays at the prompt while the menu
    // waits for a key.
    write(15, 21, "             Choice ?");
    console.cursorLeft();
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (isLetter(key, 'P')) return Next::printing;
        if (isLetter(key, 'V')) return Next::statusLineAndList;
        if (isQuitKey(key)) return Next::quitQuestion;
    }
}

} // namespace wptedit
