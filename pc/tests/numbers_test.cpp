#include <gtest/gtest.h>

#include "pc/numbers.h"

namespace {

struct PlainCase {
    float value;
    const char* text;
};

TEST(PlainNumber, FollowsTheSevenDigitRules) {
    const PlainCase cases[] = {
        {95, " 95 "},
        {1.5f, " 1.5 "},
        {13.0f / 60, " .2166667 "},
        {0, " 0 "},
        {-3, "-3 "},
        {10000000, " 1E+07 "},
        {0.008333333f, " 8.333333E-03 "},
        // 0.5 / 60 as a float is 0.0083333337..., whose seventh digit rounds up.
        {0.5f / 60, " 8.333334E-03 "},
        {10.0f / 60, " .1666667 "},
        {8.0f / 60, " .1333333 "},
        {150, " 150 "},
        {1234567, " 1234567 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pc::plainNumber(c.value), c.text) << c.value;
}

struct FieldCase {
    const char* pattern;
    float value;
    const char* text;
};

TEST(NumericFieldTemplate, FillsOneField) {
    const FieldCase cases[] = {
        {"###.#", 999.5f, "999.5"}, {"###.#", 999.96f, "%1000.0"}, {"###.#", 109.25f, "109.3"},
        {"##.#", 0.5f, " 0.5"},     {"#.##", 6, "6.00"},           {"###", 1000, "%1000"},
        {"###.#", -5, " -5.0"},     {"####_#", 12, "  12#"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pc::numericFieldTemplate(c.pattern, {c.value}), c.text) << c.pattern << c.value;
}

TEST(NumericFieldTemplate, StopsAfterTheTextFollowingTheLastValue) {
    EXPECT_EQ(pc::numericFieldTemplate(" <C> RATEofCLIMB =####         (Fpm)", {700}),
              " <C> RATEofCLIMB = 700         (Fpm)");
    EXPECT_EQ(pc::numericFieldTemplate("Old TAS CLIMB = ###  /###    Kts/Mph", {95, 95 * 1.15f}),
              "Old TAS CLIMB =  95  /109    Kts/Mph");
    EXPECT_EQ(pc::numericFieldTemplate("A ## B ## C", {1}), "A  1 B ");
}

TEST(ParseNumber, AcceptsOnlyFiniteDecimals) {
    EXPECT_EQ(pc::parseNumber("12"), 12.0f);
    EXPECT_EQ(pc::parseNumber("-5"), -5.0f);
    EXPECT_EQ(pc::parseNumber("+.5"), 0.5f);
    EXPECT_EQ(pc::parseNumber("1.5E2"), 150.0f);
    EXPECT_EQ(pc::parseNumber("1E-60"), 0.0f);
    for (const char* bad : {"12x", "1,5", "inf", "nan", "0x10", "1E39", "", ".", "-", "1 2", "E5"})
        EXPECT_FALSE(pc::parseNumber(bad).has_value()) << bad;
}

TEST(NumericValue, TakesTheLeadingNumber) {
    EXPECT_EQ(pc::numericValue("  5000ft"), 5000.0f);
    EXPECT_EQ(pc::numericValue("a5"), 0.0f);
    EXPECT_EQ(pc::numericValue("1E39"), 0.0f);
    EXPECT_EQ(pc::numericValue("12E"), 12.0f);
}

} // namespace
