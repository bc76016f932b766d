/*
 * Checks the way from raw printer bytes to readable text: layOutPrintOut makes pages of the bytes,
 * pagesAsUtf8 writes these as UTF-8, and each case compares the whole result with the text
 * expected.
 */
#include "print_model.h"
#include "text_output.h"

#include <gtest/gtest.h>

namespace print {
namespace {

struct TextCase {
    const char* name;
    std::string bytes;
    std::string text;
};

class TextOutput : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextOutput, WritesThePagesAsUtf8) {
    EXPECT_EQ(pagesAsUtf8(layOutPrintOut(GetParam().bytes)), GetParam().text);
}

// Blanks at the end of a line and empty lines at the end of a page go, but an empty page keeps its
// form feed. A blank printed over a letter leaves it: "abc", a return and "  Z" give "abZ". The 85
// x's wrap after column 80.
INSTANTIATE_TEST_SUITE_P(
    PrintOuts, TextOutput,
    ::testing::Values(TextCase{"box", "\xc9\xcd\xbb\r\n\xba \xba\r\n\xc8\xcd\xbc\r\n",
                               "\u2554\u2550\u2557\n\u2551 \u2551\n\u255a\u2550\u255d\n"},
                      TextCase{"shades", "\xb0\xb1\xb2\xdb", "\u2591\u2592\u2593\u2588\n"},
                      TextCase{"accents", "\x80\x81\x82\xe1\xf8",
                               "\u00c7\u00fc\u00e9\u00df\u00b0\n"},
                      TextCase{"pages", "a\r\n\fb\r\n", "a\n\fb\n"},
                      TextCase{"blankPage", "a\f\fb", "a\n\f\fb\n"},
                      TextCase{"blanks", "a  \r\n\r\n b\r\n\r\n\r\n", "a\n\n b\n"},
                      TextCase{"overprint", "abc\rX", "Xbc\n"},
                      TextCase{"blanksLeaveInk", "abc\r  Z", "abZ\n"},
                      TextCase{"condensed", "\x1b\x0fwide\x1b@", "wide\n"},
                      TextCase{"wrapped", std::string(85, 'x'), std::string(80, 'x') + "\nxxxxx\n"},
                      TextCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace print
