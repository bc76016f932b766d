/*
 * Checks the three functions that cut blanks from the start, the end or both ends of a text.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "pc/blanks.h"

namespace {

TEST(Blanks, OnlySpacesAreCutAndOnlyAtTheEnds) {
    struct Case {
        std::string_view text, leading, trailing, around;
    };
    // Tab, CR and NUL are no blanks, so they stay and also shield what lies behind them. The text
    // with a NUL needs its length, 3, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"ABC", "ABC", "ABC", "ABC"},
        {"  AB C  ", "AB C  ", "  AB C", "AB C"},
        {"\tA\r ", "\tA\r ", "\tA\r", "\tA\r"},
        {std::string_view("\0 A", 3), std::string_view("\0 A", 3), std::string_view("\0 A", 3),
         std::string_view("\0 A", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pc::withoutLeadingBlanks(c.text), c.leading) << '"' << c.text << '"';
        EXPECT_EQ(pc::withoutTrailingBlanks(c.text), c.trailing) << '"' << c.text << '"';
        EXPECT_EQ(pc::withoutBlanksAround(c.text), c.around) << '"' << c.text << '"';
    }
}

} // namespace
