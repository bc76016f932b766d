/*
 * Asks whether to quit: yes calls leaveProgram, and any other key goes back to the status line and
 * the list.
 */
#include "wptedit/editor.h"
#include "wptedit/keys.h"

namespace wptedit {

Next askQuit(Editor& editor) {
    pc::Console& console = editor.console();
    console.clearWindow();
    console.showCursor(true);
    console.locate(11, 25);
    console.print("Quit the program ? (Y/N)");
    // Seven columns back from the end of the text is its question mark.
    console.cursorLeft(7);
    if (isYes(console.waitAnyKey())) leaveProgram(editor);
    return Next::statusLineAndList;
}

} // namespace wptedit
