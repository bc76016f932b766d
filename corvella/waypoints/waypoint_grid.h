// The grid of 20 waypoint cells on the WAYPOINT ENTRY screen, and the rules for the characters
// typed into its cells and into the other fields typed key by key.
#pragma once

#include <string>
#include <string_view>

#include "pc/console.h"
#include "pc/key.h"

namespace corvella {

struct CellPosition {
    int row;
    int column;
};

// Cells 1 to 10 on row 11, 11 to 20 on row 13, five columns each from column 20; cell 21 is
// the place after the last one.
CellPosition gridCell(int cell);

// Prints the identifier in its cell, blank-filled to the cell's five columns.
void printInCell(pc::Console& console, int cell, std::string_view ident);

// A key that may be typed into an identifier or a position: one code that is not a control
// code and not a double quote, since either would break a line of YOURDATA.DAT.
bool fitsTypedField(pc::Key key);

// An identifier as stored: the text followed by blanks, cut to 5 characters, and cut to 4 when
// the fifth is a blank (so 1 to 4 characters are stored as exactly 4).
std::string storedIdent(std::string_view text);

} // namespace corvella
