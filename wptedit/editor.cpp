/*
 * Runs the program as a loop over screens, each of which returns the next one, and holds the two
 * ways of ending it. One Editor is passed by reference to every screen and carries the list and
 * colours between them.
 */
#include "wptedit/editor.h"

#include "pc/failure.h"

namespace wptedit {

void runEditor(pc::Machine& machine) {
    // The colours are taken before anything is drawn, so that the ending can restore them.
    Editor editor{machine, {}, machine.console.colours()};
    editor.console().setTextWindow(1, pc::screenRows);
    loadEntries(editor);
    Next next = Next::openingMenu;
    // The loop has no exit of its own: the program ends inside a screen.
    for (;;) {
        switch (next) {
        case Next::openingMenu:
            next = openingMenu(editor);
            break;
        case Next::printing:
            next = printListing(editor);
            break;
        case Next::statusLineAndList:
            showStatusLine(editor);
            next = listView(editor);
            break;
        case Next::list:
            next = listView(editor);
            break;
        case Next::editMode:
            next = editMode(editor);
            break;
        case Next::quitQuestion:
            next = askQuit(editor);
            break;
        }
    }
}

void leaveProgram(Editor& editor) {
    pc::Console& console = editor.console();
    // The window is widened to the full screen first, so that the clearing covers every row.
    console.setTextWindow(1, pc::screenRows);
    console.clear();
    endKeepingScreen(editor, 0);
}

void endKeepingScreen(Editor& editor, int status) {
    editor.console().showCursor(true);
    editor.console().setColours(editor.startColours);
    pc::endProgram(status);
}

} // namespace wptedit
