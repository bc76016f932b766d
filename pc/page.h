// The text page: 80 x 25 cells, each a code page 437 byte and a colour pair.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pc {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;

struct Colours {
    std::uint8_t foreground = 15;
    std::uint8_t background = 0;
    bool operator==(const Colours&) const = default;
};

inline constexpr Colours normalColours{15, 0};
inline constexpr Colours reverseColours{0, 15};
inline constexpr Colours statusColours{0, 7};

struct Cell {
    std::uint8_t byte = ' ';
    Colours colours;
    bool operator==(const Cell&) const = default;
};

class Page {
  public:
    // Rows and columns count from 1.
    Cell& at(int row, int column) { return cells_[index(row, column)]; }
    const Cell& at(int row, int column) const { return cells_[index(row, column)]; }
    void fill(Cell cell) { cells_.fill(cell); }
    void fillRows(int top, int bottom, Cell cell);
    // Moves rows top+1..bottom up by one and blanks the bottom row.
    void scrollUp(int top, int bottom, Cell blank);
    // The row's bytes as stored and as UTF-8 glyphs.
    std::string rowBytes(int row) const;
    std::string rowText(int row) const;
    bool operator==(const Page&) const = default;

  private:
    static int index(int row, int column) { return (row - 1) * screenColumns + (column - 1); }
    std::array<Cell, screenRows * screenColumns> cells_{};
};

} // namespace pc
