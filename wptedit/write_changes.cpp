/*
 * Asks whether to write all changes and, on a yes, writes the list and ends the editor with status
 * 0, or 1 after a failure. Any other key leads to the quit question with nothing written.
 */
#include "pc/cp437.h"
#include "wptedit/edit_operations.h"
#include "wptedit/keys.h"
#include "wptedit/yourdata_file.h"

namespace wptedit {

using namespace pc::literals;

namespace {

constexpr std::string_view writeFailedText =
    "Disk error: changes NOT written, YOURDATA.DAT left as it was";

void showWriteQuestion(Editor& editor) {
    pc::Console& console = editor.console();
    console.setTextWindow(1, pc::screenRows);
    console.clear();
    console.showCursor(true);
    console.locate(6, 1);
    console.printLine("                 ╔═════════════════════════════════════╗"_cp);
    console.printLine("                 ║      WRITE ALL CHANGES TO DISK      ║"_cp);
    console.printLine("                 ╚═════════════════════════════════════╝"_cp);
    console.printLine();
    console.printLine("        The original YOURDATA.DAT will be RENamed to YOURDATA.OLD");
    console.printLine("           (the old copy of YOURDATA.OLD will be over-written)");
    console.printLine("         and all new data (including changes) will be written to");
    console.printLine();
    console.printLine("                              YOURDATA.DAT");
    console.printLine();
    console.print("         Do you wish to write all changes to YOURDATA.DAT ? (Y/N)");
    // Seven places back from the end of the text puts the cursor on the question mark.
    console.cursorLeft(7);
}

} // namespace

Next writeAllChanges(Editor& editor) {
    pc::Console& console = editor.console();
    showWriteQuestion(editor);
    if (!isYes(console.waitAnyKey())) return Next::quitQuestion;
    // An error code is true when it holds an error, so this branch is the failed write.
    if (writeEntryList(editor.machine.disk, editor.list)) {
        console.beep();
        console.locate(18, 10);
        console.print(writeFailedText);
        // This call must not return, or the run would go on to end with status 0.
        endKeepingScreen(editor, 1);
    }
    endKeepingScreen(editor, 0);
}

} // namespace wptedit
