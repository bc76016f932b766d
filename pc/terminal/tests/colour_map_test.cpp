/*
 * Hands PC foreground and background pairs to terminalColoursOf for terminals of 256, 16 and 8
 * colours and compares the numbers that come back.
 */
#include "pc/terminal/colour_map.h"

#include <gtest/gtest.h>

namespace pc::terminal {
namespace {

TEST(TerminalColours, PcColoursBecomeTerminalColours) {
    struct Case {
        Colours pc;
        int terminalColourCount;
        TerminalColours expected;
    };
    // The terminal swaps the bits for red and blue: 14 is 8 + 6, so it becomes 8 + 3 = 11. With 8
    // colours the 8 is taken off, and a bright foreground sets the flag instead: 9 gives 4 and
    // true.
    const Case cases[] = {
        {normalColours, 256, {15, 0, false}},
        {reverseColours, 256, {0, 15, false}},
        {statusColours, 16, {0, 7, false}},
        {{1, 0}, 16, {4, 0, false}},    // blue
        {{4, 0}, 16, {1, 0, false}},    // red
        {{6, 0}, 16, {3, 0, false}},    // brown
        {{3, 1}, 16, {6, 4, false}},    // cyan on blue
        {{14, 12}, 16, {11, 9, false}}, // yellow on light red
        {{8, 0}, 16, {8, 0, false}},    // dark grey
        {normalColours, 8, {7, 0, true}},
        {reverseColours, 8, {0, 7, false}},
        {{9, 0}, 8, {4, 0, true}},
        {{7, 12}, 8, {7, 1, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(terminalColoursOf(c.pc, c.terminalColourCount), c.expected)
            << +c.pc.foreground << " on " << +c.pc.background << " with " << c.terminalColourCount;
}

} // namespace
} // namespace pc::terminal
