// The message area of the OPTIONS menu: rows 22 to 24 below the menu. Opening it the first time
// after a table was shown scrolls the screen up three lines, and the menu then stands from
// row 13 instead of row 16 until the next table.
#pragma once

#include "corvella/model/program_state.h"
#include "pc/console.h"

namespace corvella {

// The menu's first row as the screen stands now.
int optionsMenuRow(const ProgramState& state);

// Opens the area (scrolling the first time) and leaves the cursor at row 23, column 1.
void openMessageArea(pc::Console& console, ProgramState& state);

// The separator on row 22 and rows 23 and 24 blank; the cursor at row 23, column 1.
void drawEmptyMessageArea(pc::Console& console);

} // namespace corvella
