/*
 * Lays out short print-outs and checks where the characters land: on which page, on which line and
 * how far from the left. Each table row gives the bytes sent, the number of pages expected and a
 * few probes, each naming one glyph to be compared whole. Positions count in units that suit both
 * pitches: a normal character is 132 wide and a condensed one 80, so 80 normal or 132 condensed
 * characters both fill a line of 10560.
 */
#include "print_model.h"

#include <gtest/gtest.h>

#include <string>

namespace print {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The glyph index follows printing order, not the column. After a lone CR, as in "abc\rX", the X
// is glyph 3 although it stands at position 0.
struct Probe {
    std::size_t page;
    std::size_t line;  // from 0
    std::size_t glyph; // from 0, in printing order
    PrintedGlyph expected;
};

struct LayoutCase {
    const char* name;
    std::string bytes;
    std::size_t pages;
    // May be empty, and then only the number of pages is checked, as in the rows about trailing
    // form feeds.
    std::vector<Probe> probes;
};

// Literals are split after a hex escape because the escape would swallow following letters such as
// c and d as further hex digits. The row with a zero byte passes its length, 11, since the string
// would otherwise end at that byte. In the first row b stands at 132 and c at 264, and d follows
// at 264 + 80 = 344, as the pitch changed before c.
const std::vector<LayoutCase> layoutCases = {
    {"condensed from ESC SI within a line",
     "ab\x1b\x0f"
     "cd",
     1,
     {{0, 0, 1, {132, 'b', false}}, {0, 0, 2, {264, 'c', true}}, {0, 0, 3, {344, 'd', true}}}},
    {"normal again from ESC @",
     "\x1b\x0f"
     "ab\x1b@c",
     1,
     {{0, 0, 1, {80, 'b', true}}, {0, 0, 2, {160, 'c', false}}}},
    {"pitch lasts over line ends and pages",
     "\x1b\x0f"
     "a\r\n\fb",
     2,
     {{1, 0, 0, {0, 'b', true}}}},
    {"80 normal characters fill a line, the 81st starts the next",
     repeated("x", 80) + "y",
     1,
     {{0, 0, 79, {79 * 132, 'x', false}}, {0, 1, 0, {0, 'y', false}}}},
    {"132 condensed characters fill a line, the 133rd starts the next",
     "\x1b\x0f" + repeated("x", 132) + "y",
     1,
     {{0, 0, 131, {131 * 80, 'x', true}}, {0, 1, 0, {0, 'y', true}}}},
    {"CR LF starts the next line at the left", "ab\r\ncd", 1, {{0, 1, 0, {0, 'c', false}}}},
    {"a lone LF starts the next line at the left", "ab\ncd", 1, {{0, 1, 0, {0, 'c', false}}}},
    {"a lone CR prints over the same line", "abc\rX", 1, {{0, 0, 3, {0, 'X', false}}}},
    {"a form feed starts a new page",
     "a\r\n\r\nb\fc",
     2,
     {{0, 2, 0, {0, 'b', false}}, {1, 0, 0, {0, 'c', false}}}},
    {"line 66 is the last of a page", repeated("\r\n", 65) + "x", 1, {{0, 65, 0, {0, 'x', false}}}},
    {"the line after line 66 is the first of the next page",
     repeated("\r\n", 66) + "x",
     2,
     {{1, 0, 0, {0, 'x', false}}}},
    {"other control bytes print nothing and take no place",
     std::string("\x07"
                 "a\x08"
                 "b\x09\x00\x0e\x0f\x12\x7f"
                 "c",
                 11),
     1,
     {{0, 0, 1, {132, 'b', false}}, {0, 0, 2, {264, 'c', false}}}},
    {"another ESC sequence prints nothing",
     "\x1b"
     "Ea\x1b"
     "Fb",
     1,
     {{0, 0, 0, {0, 'a', false}}, {0, 0, 1, {132, 'b', false}}}},
    {"code page 437 characters are kept as bytes",
     "\xc9\xcd\xbb\xb0",
     1,
     {{0, 0, 0, {0, 0xc9, false}}, {0, 0, 3, {396, 0xb0, false}}}},
    {"a form feed at the end leaves no blank page", "a\f", 1, {}},
    {"nor does the line end the eject key sends after it", "a\f\r\n", 1, {}},
    {"two form feeds eject a blank page", "a\f\f", 2, {}},
    {"blanks alone after the last form feed eject no page", "a\f   \r\n", 1, {}},
    {"an empty print-out is one blank page", "", 1, {}},
    {"an ESC at the very end is ignored", "a\x1b", 1, {}},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// The asserts on line and glyph stop the test before an index runs past the end. A probe's page
// has no such check, so it must be below the row's number of pages, which has just been confirmed.
TEST_P(Layout, PutsEveryCharacterInItsPlace) {
    const LayoutCase& c = GetParam();
    std::vector<PrintedPage> pages = layOutPrintOut(c.bytes);
    ASSERT_EQ(pages.size(), c.pages);
    for (const Probe& probe : c.probes) {
        ASSERT_LT(probe.line, pages[probe.page].lines.size());
        const auto& glyphs = pages[probe.page].lines[probe.line].glyphs;
        ASSERT_LT(probe.glyph, glyphs.size());
        EXPECT_EQ(glyphs[probe.glyph], probe.expected)
            << "page " << probe.page << " line " << probe.line << " glyph " << probe.glyph;
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so every other character
// becomes an underscore. Two rows whose names differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(PrintOuts, Layout, ::testing::ValuesIn(layoutCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// 200 characters wrap to lines of 80, 80 and 40. The first CR LF ends the third line, the second
// leaves the fourth empty, and z opens the fifth; an empty line keeps its place in the list.
TEST(Layout, LinesKeepTheirCountOfCharacters) {
    std::vector<PrintedPage> pages = layOutPrintOut(repeated("x", 200) + "\r\n\r\nz");
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].lines.size(), 5u);
    EXPECT_EQ(pages[0].lines[0].glyphs.size(), 80u);
    EXPECT_EQ(pages[0].lines[1].glyphs.size(), 80u);
    EXPECT_EQ(pages[0].lines[2].glyphs.size(), 40u);
    EXPECT_TRUE(pages[0].lines[3].glyphs.empty());
    EXPECT_EQ(pages[0].lines[4].glyphs.size(), 1u);
}

} // namespace
} // namespace print
