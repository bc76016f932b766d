/*
 * Maps cell numbers to screen places and holds the rules for typed characters and stored
 * identifiers.
 */
#include "corvella/waypoints/waypoint_grid.h"

namespace corvella {

CellPosition gridCell(int cell) {
    // Cells lie six columns apart, five for text and one for the border: cell 3 starts at column
    // 32, cell 12 at column 26.
    if (cell <= 10) return {11, 6 * cell + 14};
    return {13, 6 * cell - 46};
}

void printInCell(pc::Console& console, int cell, std::string_view ident) {
    CellPosition at = gridCell(cell);
    console.locate(at.row, at.column);
    std::string shown(ident.substr(0, 5));
    shown.resize(5, ' ');
    console.printGlyphs(shown);
}

bool fitsTypedField(pc::Key key) {
    return key.present && !key.isExtended() && key.code >= 32 && key.code != '"';
}

std::string storedIdent(std::string_view text) {
    std::string ident = (std::string(text) + "    ").substr(0, 5);
    if (ident[4] == ' ') ident.resize(4);
    return ident;
}

} // namespace corvella
