/*
 * Handles the part of the screen where entries are typed: clearing it, labelling it and reading
 * the fields or a line number. Adding and editing share it, and clear the area, show the labels
 * and then ask for the fields, in that order. What was typed is judged elsewhere; the code here
 * repeats the question, stores the value or leaves.
 */
#include "wptedit/entry_dialog.h"

#include "wptedit/typed_fields.h"

namespace wptedit {

namespace {

// The input column lies 11 after the label column, the length of the re-enter text up to its
// colon: 41 gives 52, and 61 gives 72.
struct FieldPlace {
    int row;
    int labelColumn;
    int inputColumn;
    std::string_view reEnter;
};

// The blanks after the colon wipe out the refused input.
constexpr std::string_view leftReEnter = "*Re-enter*:          ";
constexpr std::string_view rightReEnter = "*Re-enter*:      ";

FieldPlace placeOf(Field field) {
    switch (field) {
    case Field::identifier:
        return {6, 41, 52, leftReEnter};
    case Field::latitude:
        return {7, 41, 52, leftReEnter};
    case Field::longitude:
        return {8, 41, 52, leftReEnter};
    case Field::variation:
        return {6, 61, 72, rightReEnter};
    case Field::frequency:
        return {7, 61, 72, rightReEnter};
    // Elevation leaves the switch for the return below, which also gives the function a result on
    // every path.
    case Field::elevation:
        break;
    }
    return {8, 61, 72, rightReEnter};
}

} // namespace

void clearDialogArea(Editor& editor) {
    pc::Console& console = editor.console();
    for (int row = 5; row <= 9; ++row) {
        console.locate(row, 41);
        console.blank(36);
    }
    console.showCursor(true);
}

void showFieldLabels(Editor& editor) {
    pc::Console& console = editor.console();
    auto write = [&](int row, std::string_view text) {
        console.locate(row, 41);
        console.print(text);
    };
    write(5, "Enter the following...");
    write(6, "Identifier:          Variation:");
    write(7, "Latitude  :          Frequency:");
    write(8, "Longitude :          Elevation:");
}

// On false, the fields before the one where the user left are already stored, so the caller must
// discard the set.
bool askFields(Editor& editor, FieldSet& fields, Trimming trimming) {
    pc::Console& console = editor.console();
    for (Field field : allFields) {
        FieldPlace place = placeOf(field);
        for (;;) {
            console.locate(place.row, place.inputColumn);
            std::string typed = typeDialogLine(console);
            // Excess characters are cut off before the check, so they cannot cause a refusal. The
            // view points into typed and is valid for this round only.
            std::string_view stored = std::string_view(typed).substr(0, maximumLength(field));
            TypedField verdict = checkTypedField(field, stored);
            if (verdict == TypedField::leavesDialog) return false;
            if (verdict == TypedField::accepted) {
                storeField(fields, field,
                           field == Field::variation ? withoutPlusSign(stored) : stored);
                break;
            }
            console.beep();
            console.locate(place.row, place.labelColumn);
            console.print(place.reEnter);
        }
        if (trimming == Trimming::afterEachField) trimFields(fields);
    }
    return true;
}

// The range is not checked here: callers treat 0 as leaving and must reject numbers below 0 or
// beyond the list.
int askLineNumber(Editor& editor) {
    return lineNumberOf(typeDialogLine(editor.console()));
}

} // namespace wptedit
