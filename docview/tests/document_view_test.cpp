// The scrolling view: which lines the 24 rows of the window show after a sequence of keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer_fixture.h"

namespace {

using docview::testing::numberedLines;
using docview::testing::ViewerRun;
using pc::Key;
namespace keys = pc::keys;

const Key down = Key::extended(keys::down);
const Key up = Key::extended(keys::up);
const Key pageDown = Key::extended(keys::pageDown);
const Key pageUp = Key::extended(keys::pageUp);

std::vector<Key> repeated(Key key, int times) {
    return std::vector<Key>(times, key);
}

// Appends to its own copy of the first sequence, so a case can be written as one run of keys
// followed by another.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ScrollCase {
    const char* name;
    int lineCount;
    std::vector<Key> keys;
    int firstLineShown; // the line on row 1; the rows below follow in order
};

// GoogleTest finds this overload through the argument's type and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const ScrollCase& c, std::ostream* out) {
    *out << c.name;
}

class DocumentScrolling : public ::testing::TestWithParam<ScrollCase> {};

// Types V at the menu and then the case's keys, and compares all 24 rows with the numbered lines.
// A view that is one line off therefore fails on many rows at once.
TEST_P(DocumentScrolling, ShowsTheExpectedLines) {
    const ScrollCase& c = GetParam();
    ViewerRun viewer;
    viewer.writeDocument(numberedLines(c.lineCount));
    viewer.pc.key('V');
    for (Key key : c.keys)
        viewer.pc.key(key);
    EXPECT_EQ(viewer.run(), -1) << "the view must still be waiting for keys";

    for (int row = 1; row <= 24; ++row) {
        int n = c.firstLineShown + row - 1;
        std::string expected = n <= c.lineCount ? "Line " + std::to_string(n) : "";
        EXPECT_EQ(viewer.pc.trimmedRow(row), expected) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DocumentScrolling,
    ::testing::Values(
        ScrollCase{"TenLinesFirstScreen", 10, {}, 1},
        ScrollCase{"TenLinesArrowDownStaysAtTheTop", 10, repeated(down, 3), 1},
        ScrollCase{"TenLinesPageDownRedrawsTheTop", 10, {pageDown}, 1},
        ScrollCase{"TenLinesPageUpRedrawsTheTop", 10, {pageDown, pageUp}, 1},
        ScrollCase{"HundredPageDownOnce", 100, {pageDown}, 25},
        ScrollCase{"HundredPageDownTwice", 100, repeated(pageDown, 2), 49},
        ScrollCase{"HundredPageDownThrice", 100, repeated(pageDown, 3), 73},
        ScrollCase{"HundredPageDownToTheEnd", 100, repeated(pageDown, 4), 79},
        ScrollCase{"HundredPageDownPastTheEnd", 100, repeated(pageDown, 6), 79},
        ScrollCase{"HundredPageUpFromTheEnd", 100, repeated(pageDown, 4) + std::vector{pageUp}, 55},
        ScrollCase{"HundredPageUpStopsAtTheTop", 100, {pageDown, pageUp, pageUp}, 1},
        ScrollCase{"HundredArrowDownOnce", 100, {down}, 2},
        ScrollCase{"HundredArrowDownToLinePlusTwo", 100, repeated(down, 78), 79},
        ScrollCase{"HundredArrowDownStopsAtLinePlusTwo", 100, repeated(down, 85), 79},
        ScrollCase{"HundredArrowUpAfterDown", 100, repeated(down, 5) + std::vector{up, up}, 4},
        ScrollCase{"ArrowUpOnTheFirstScreenDoesNothing", 100, {up}, 1},
        ScrollCase{"ThirtyLinesPageDownEndsAtLinePlusTwo", 30, {pageDown}, 9},
        ScrollCase{"OtherKeysAreIgnored", 100, {Key::single('x'), Key::extended(keys::home)}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentScrolling, StopsReadingAfterFourHundredLines) {
    ViewerRun viewer;
    viewer.writeDocument(numberedLines(450));
    viewer.pc.key('V');
    // Sixteen presses bring the bottom line from 24 to 402; the rest must leave it there.
    for (int i = 0; i < 30; ++i)
        viewer.pc.key(pageDown);
    viewer.run();
    // L is 400: the last screen ends with lines 400, 401 and 402, the last two empty.
    EXPECT_EQ(viewer.pc.trimmedRow(22), "Line 400");
    EXPECT_EQ(viewer.pc.trimmedRow(23), "");
    EXPECT_EQ(viewer.pc.trimmedRow(24), "");
}

TEST(DocumentScrolling, ArrowDownScrollsTheWindowAndLeavesTheStatusLine) {
    ViewerRun viewer;
    viewer.writeDocument(numberedLines(40));
    viewer.pc.key('V').key(down);
    viewer.run();
    EXPECT_EQ(viewer.pc.trimmedRow(24), "Line 25");
    EXPECT_EQ(viewer.pc.trimmedRow(25),
              "  ↑scroll up    ↓scroll down    ▲PgUp    ▼PgDn                <ESC>ape to quit");
    // Columns 2 and 79 are the two ends of the 78-character status text, so its blanks at both
    // ends must be coloured too.
    EXPECT_EQ(viewer.pc.page().at(25, 2).colours, pc::statusColours);
    EXPECT_EQ(viewer.pc.page().at(25, 79).colours, pc::statusColours);
    // The status colours must not leak into the text window.
    EXPECT_EQ(viewer.pc.page().at(1, 1).colours, pc::normalColours);
    EXPECT_FALSE(viewer.pc.backend.cursor.visible);
}

} // namespace
