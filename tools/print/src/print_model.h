// What an LPT1 print-out puts on paper: pages of 66 lines, each line the characters printed on
// it at their places across the carriage. The printer's codes are interpreted here once, so the
// PDF and the text output show the same pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace print {

// Places across the carriage are counted in units that make both pitches whole: a character of
// normal print is 132 units wide and one of condensed print 80, so that a line holds 80 normal
// or 132 condensed characters.
inline constexpr int normalWidth = 132;
inline constexpr int condensedWidth = 80;
inline constexpr int carriageWidth = 80 * normalWidth;
inline constexpr int linesPerPage = 66;

struct PrintedGlyph {
    int x = 0; // left edge, in carriage units
    std::uint8_t byte = ' ';
    bool condensed = false;

    bool operator==(const PrintedGlyph&) const = default;
};

struct PrintedLine {
    std::vector<PrintedGlyph> glyphs; // in the order they were printed
};

struct PrintedPage {
    std::vector<PrintedLine> lines; // line 1 first; lines after the last one used are absent
};

// The pages a print-out gives. ESC SI switches to condensed print and ESC @ back to normal
// from where they appear; CR returns the carriage; LF starts the next line (a lone LF returns
// the carriage too); a form feed ends the page, and so does the end of its 66th line; a line
// fuller than the carriage goes on at the start of the next line. Other control bytes, and an
// ESC with the byte after it, print nothing. A page begun but left without a visible character
// at the end of the input is not ejected; an empty input still gives one blank page.
std::vector<PrintedPage> layOutPrintOut(std::string_view bytes);

// For each offset into the bytes (in ascending order), the number of pages that the bytes
// before it have begun: those ejected, and the page in progress once it holds a visible
// character. A page added after that many pages follows the one where those bytes end.
std::vector<std::size_t> pagesBegunBefore(std::string_view bytes,
                                          const std::vector<std::size_t>& offsets);

} // namespace print
