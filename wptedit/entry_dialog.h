// The dialog area that Add, Edit and Delete draw inside the EDIT OPTIONS box, and the asking of
// the six fields.
#pragma once

#include "wptedit/editor.h"
#include "wptedit/field_set.h"

namespace wptedit {

// Blanks rows 5 to 9 of the box's inside and shows the cursor.
void clearDialogArea(Editor& editor);

// Shows "Enter the following..." and the six field labels.
void showFieldLabels(Editor& editor);

enum class Trimming { afterEachField, none };

// Asks the six fields in order, each at its place; a refused value sounds the bell, shows
// "*Re-enter*:" in place of the label and is asked again. False when the identifier, the
// latitude or the longitude left the dialog.
bool askFields(Editor& editor, FieldSet& fields, Trimming trimming);

// A line number typed at the cursor.
int askLineNumber(Editor& editor);

} // namespace wptedit
