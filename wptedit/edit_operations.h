// The operations of the EDIT OPTIONS box. Each works on the entry list in memory only, except
// the write, which stores the list and ends the program.
#pragma once

#include "wptedit/editor.h"

namespace wptedit {

// Adds an entry at the end of the list; the list must have room.
void addEntry(Editor& editor);
void editEntry(Editor& editor);
void deleteEntry(Editor& editor);
// Writes YOURDATA.DAT and ends the program, or hands over to the quit question.
Next writeAllChanges(Editor& editor);

} // namespace wptedit
