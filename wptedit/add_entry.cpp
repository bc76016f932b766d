/*
 * Asks for the fields of a new entry and appends it after a yes; leaving the dialog or any other
 * answer returns with the list unchanged.
 */
#include "wptedit/edit_operations.h"
#include "wptedit/entry_dialog.h"
#include "wptedit/keys.h"
#include "wptedit/typed_fields.h"

namespace wptedit {

void addEntry(Editor& editor) {
    pc::Console& console = editor.console();
    clearDialogArea(editor);
    FieldSet fields;
    console.locate(3, 44);
    console.print("ADD AN ENTRY TO BOTTOM OF LIST");
    showFieldLabels(editor);
    if (!askFields(editor, fields, Trimming::afterEachField)) return;
    console.showCursor(false);
    console.locate(9, 41);
    console.print("Add entries to bottom of list? (Y/N)");
    if (!isYes(console.waitAnyKey())) return;
    completeTypedFields(fields);
    // No line as read is attached, so the file line will be built from these fields.
    editor.list.entries.push_back(Entry{fields, std::nullopt});
}

} // namespace wptedit
