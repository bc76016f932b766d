/*
 * Asks for a line number until it is 0 or within the list, then removes that entry from memory
 * without a further question.
 */
#include "wptedit/edit_operations.h"
#include "wptedit/entry_dialog.h"

namespace wptedit {

void deleteEntry(Editor& editor) {
    pc::Console& console = editor.console();
    clearDialogArea(editor);
    console.locate(3, 50);
    console.print(" DELETE AN ENTRY ");
    console.locate(7, 41);
    console.print("    (enter \"0\" to abort)");
    console.locate(6, 41);
    console.print("Enter line number to DELETE: ?");
    // Puts the cursor on the question mark, so that typing replaces it.
    console.cursorLeft();
    int number = askLineNumber(editor);
    // A number beyond the list, or below 0, is blanked and asked again.
    while (number < 0 || static_cast<std::size_t>(number) > editor.list.count()) {
        console.locate(6, 70);
        console.blank(3);
        console.cursorLeft(3);
        console.beep();
        number = askLineNumber(editor);
    }
    console.showCursor(false);
    // 0 passes the loop above as the way out, and is the one number accepted for an empty list.
    if (number == 0) return;
    // Line numbers start at 1: number 3 erases index 2.
    editor.list.entries.erase(editor.list.entries.begin() + (number - 1));
}

} // namespace wptedit
