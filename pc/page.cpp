#include "pc/page.h"

#include <algorithm>

#include "pc/cp437.h"

namespace pc {

void Page::fillRows(int top, int bottom, Cell cell) {
    for (int r = top; r <= bottom; ++r)
        for (int c = 1; c <= screenColumns; ++c)
            at(r, c) = cell;
}

void Page::scrollUp(int top, int bottom, Cell blank) {
    // Rows are stored one after the other: rows top+1..bottom move up as one block.
    if (top < bottom)
        std::copy(cells_.begin() + index(top + 1, 1), cells_.begin() + index(bottom + 1, 1),
                  cells_.begin() + index(top, 1));
    fillRows(bottom, bottom, blank);
}

std::string Page::rowBytes(int row) const {
    std::string bytes;
    for (int c = 1; c <= screenColumns; ++c)
        bytes += static_cast<char>(at(row, c).byte);
    return bytes;
}

std::string Page::rowText(int row) const {
    return cp437ToUtf8(rowBytes(row));
}

} // namespace pc
