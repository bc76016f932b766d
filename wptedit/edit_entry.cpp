#include "pc/cp437.h"
#include "wptedit/edit_operations.h"
#include "wptedit/entry_dialog.h"
#include "wptedit/keys.h"
#include "wptedit/typed_fields.h"

namespace wptedit {

using namespace pc::literals;

namespace {

// Columns 41 to 79 of the marker row: the entry line of a damaged file line can be longer than
// the 35 characters of a regular one, and the closing marker must stay on its row.
constexpr std::size_t markedLineRoom = 39;

// The number of an entry of the list, shown between the markers; 0 when the user leaves.
// A number beyond the list, or below 0, shows the empty markers and is asked again.
std::size_t askEntryNumber(Editor& editor) {
    pc::Console& console = editor.console();
    for (;;) {
        console.locate(3, 44);
        console.print("EDIT AN ENTRY, Enter line #:   ");
        console.cursorLeft(3);
        int number = askLineNumber(editor);
        if (number == 0) return 0;
        bool inList = number > 0 && static_cast<std::size_t>(number) <= editor.list.count();
        console.locate(4, 40);
        console.print("►"_cp);
        if (inList)
            console.print(entryLine(editor.list.entries[number - 1]).substr(0, markedLineRoom));
        console.print("◄"_cp);
        if (inList) return static_cast<std::size_t>(number);
    }
}

} // namespace

void editEntry(Editor& editor) {
    pc::Console& console = editor.console();
    clearDialogArea(editor);
    FieldSet fields;
    console.locate(4, 44);
    console.print("    (enter \"0\" to abort)");
    std::size_t number = askEntryNumber(editor);
    if (number == 0) return;
    showFieldLabels(editor);
    if (!askFields(editor, fields, Trimming::none)) return;
    console.locate(9, 41);
    console.print("Overwrite entry #" + std::to_string(number) + " ? (Y/N)");
    console.cursorLeft(7);
    pc::Key answer = console.waitAnyKey();
    console.showCursor(false);
    if (!isYes(answer)) return;
    completeTypedFields(fields);
    editor.list.entries[number - 1] = Entry{fields, std::nullopt};
}

} // namespace wptedit
