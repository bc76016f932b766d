/*
 * Checks in tables how numbers become text and text becomes numbers. One direction is plainNumber,
 * which prints up to seven digits, and numericFieldTemplate, which fits values into the # fields
 * of a pattern; the other is parseNumber, which takes a text as a whole or not at all, and
 * numericValue, which takes what number the text begins with and gives 0 when there is none. A
 * round-trip test ties the two directions together, and roundHalfUp is checked alone and as the
 * step before a field of whole pounds.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "pc/numbers.h"

namespace {

struct PlainCase {
    float value;
    const char* text;
};

// The first place is a blank or the minus sign, a blank follows the number, and no zero stands
// before the point. Plain notation is kept while seven digits can hold the number: 1.5e-5 fits as
// .000015 and 1e-7 as .0000001, but 1e-8 would need an eighth decimal and 10000000 an eighth
// digit, so both go to exponent notation.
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
        {-0.5f, "-.5 "},
        {0.001f, " .001 "},
        {1e-7f, " .0000001 "},
        {1e-8f, " 1E-08 "},
        {1.5e-5f, " .000015 "},
        {1234.5678f, " 1234.568 "},
        {12345678, " 1.234568E+07 "},
        {-10000000, "-1E+07 "},
        {3.4e38f, " 3.4E+38 "},
        // Exact halves in the eighth digit round up, not to even.
        {12345665, " 1.234567E+07 "},
        {1234566.5f, " 1234567 "},
        // Rounding carries through all seven nines into a new first digit.
        {9.99999968e-22f, " 1E-21 "},
        {9.99999962e+35f, " 1E+36 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pc::plainNumber(c.value), c.text) << c.value;
}

TEST(PlainNumber, ReadsBackToTheSameText) {
    for (float value :
         {95.0f, 13.0f / 60, 0.5f / 60, 1e-8f, 3.4e38f, -1e7f, 12345678.0f, -0.5f, 1.5e-5f, 0.0f}) {
        std::string text = pc::plainNumber(value);
        // Without the blank of the sign position and the blank after the number.
        std::string number = text.substr(text[0] == ' ' ? 1 : 0);
        // The closing blank has to go as well, as parseNumber takes no blanks.
        number.pop_back();
        auto parsed = pc::parseNumber(number);
        ASSERT_TRUE(parsed.has_value()) << text;
        // The texts are compared and not the floats, because seven digits do not single out every
        // float. numericValue below gets the text with its blanks, which it passes over.
        EXPECT_EQ(pc::plainNumber(*parsed), text);
        EXPECT_EQ(pc::numericValue(text), *parsed) << text;
    }
}

struct FieldCase {
    const char* pattern;
    float value;
    const char* text;
};

// A field is as wide as its pattern, and the minus sign uses up one place: -5 in ###.# fills five
// places as " -5.0". A figure too wide is printed whole behind a %: 999.96 rounds to 1000.0, six
// characters for five places. Halves round away from zero (-0.05 gives -0.1), and a result of zero
// loses its sign (-0.04 gives 0.0). An underscore makes the next character plain text, so ####_#
// ends in a literal #.
TEST(NumericFieldTemplate, FillsOneField) {
    const FieldCase cases[] = {
        {"###.#", 999.5f, "999.5"},
        {"###.#", 999.96f, "%1000.0"},
        {"###.#", 109.25f, "109.3"},
        {"##.#", 0.5f, " 0.5"},
        {"#.##", 6, "6.00"},
        {"###", 1000, "%1000"},
        {"###.#", -5, " -5.0"},
        {"##.#", -0.5f, "-0.5"},
        {"##.#", -0.05f, "-0.1"},
        {"#.#", -0.04f, "0.0"},
        {"###.#", -99.96f, "%-100.0"},
        {"#.#", 0.05f, "0.1"},
        {".##", 0.5f, ".50"},
        {"#.##", 0, "0.00"},
        {"####", 999.6f, "1000"},
        // The value is taken to seven significant digits before the field rounds it.
        {"#.##", 2.675f, "2.68"},
        {"#######.#", 1234567.5f, "1234568.0"},
        {"#.##", 1.5e-5f, "0.00"},
        // Beyond seven digits, the seven a float holds, in exponent notation.
        {"###", 1e10f, "%1E+10"},
        {"###.#", 1.15e10f, "%1.15E+10"},
        {"###.#", -3.4028235e38f, "%-3.402823E+38"},
        {"###", 9999999.4f, "%9999999"},
        {"###", 9999999.6f, "%1E+07"},
        // A product beyond a float's range is no figure.
        {"###.#", std::numeric_limits<float>::infinity(), "---.-"},
        {"####", -std::numeric_limits<float>::infinity(), "----"},
        {"#.##", std::numeric_limits<float>::quiet_NaN(), "-.--"},
        {"####_#", 12, "  12#"},
        {"A_##B", 5, "A#5B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pc::numericFieldTemplate(c.pattern, {c.value}), c.text) << c.pattern << c.value;
}

// The two forms differ in who rounds: the first passes whole pounds through roundHalfUp, the
// second leaves the product to the field, where 166.5 * 6 shows as 999.0.
TEST(NumericFieldTemplate, ShowsFuelOnBoardInBothForms) {
    // 166.6 gallons at 6.0 pounds per gallon is 999.6 pounds: whole pounds in the second form.
    float pounds = 166.6f * 6.0f;
    EXPECT_GT(pounds, 999.49f);
    EXPECT_EQ(
        pc::numericFieldTemplate(" <E> FUELonBOARD = ###.#/ #### (Gal/Lbs)   ...Fuel at blocks",
                                 {166.6f, pc::roundHalfUp(pounds)}),
        " <E> FUELonBOARD = 166.6/ 1000 (Gal/Lbs)   ...Fuel at blocks");
    EXPECT_EQ(
        pc::numericFieldTemplate("Old FUELonBOARD = ###.#/###.#  Gal/Lbs", {166.5f, 166.5f * 6.0f}),
        "Old FUELonBOARD = 166.5/999.0  Gal/Lbs");
}

// Text is copied up to the first field that has no value left: with one value, "A ## B ## C" ends
// after " B ", and with none only the text before the first field remains. An overflowing field
// lengthens the line by its % and extra digits but leaves the width of the next one alone.
TEST(NumericFieldTemplate, StopsAfterTheTextFollowingTheLastValue) {
    EXPECT_EQ(pc::numericFieldTemplate(" <C> RATEofCLIMB =####         (Fpm)", {700}),
              " <C> RATEofCLIMB = 700         (Fpm)");
    EXPECT_EQ(pc::numericFieldTemplate("Old TAS CLIMB = ###  /###    Kts/Mph", {95, 95 * 1.15f}),
              "Old TAS CLIMB =  95  /109    Kts/Mph");
    EXPECT_EQ(pc::numericFieldTemplate("A ## B ## C", {1}), "A  1 B ");
    EXPECT_EQ(pc::numericFieldTemplate("Kts. ###/###...", {1000, 5}), "Kts. %1000/  5...");
    EXPECT_EQ(pc::numericFieldTemplate("none ## here", {}), "none ");
}

// This is the floor of x + 0.5, so halves go upwards for negative values too: -1.5 gives
// floor(-1.0) = -1 and -1.7 gives floor(-1.2) = -2. The fields of a template round -0.05 the other
// way, to -0.1.
TEST(RoundHalfUp, TakesTheIntegerPartOfXPlusAHalf) {
    const float cases[][2] = {{2.5f, 3}, {2.49f, 2}, {-1.5f, -1}, {-1.7f, -2}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(pc::roundHalfUp(c[0]), c[1]) << c[0];
}

TEST(ParseNumber, AcceptsOnlyFiniteDecimals) {
    // This is 1E-51, too small for any float, written without an exponent. Values that small are
    // accepted as 0, whereas values too large are refused.
    const std::string tinyWithoutExponent = "0." + std::string(50, '0') + "1";
    const std::pair<std::string, float> good[] = {
        {"12", 12},     {"-5", -5},
        {"+.5", 0.5f},  {"5.", 5},
        {"1.5E2", 150}, {"1e5", 1e5f},
        {"1E+5", 1e5f}, {"3.4E38", 3.4e38f},
        {"1E-60", 0},   {"-1E-60", 0},
        {"1E-46", 0},   {tinyWithoutExponent, 0},
        {"007", 7},     {"0.000123", 0.000123f},
    };
    for (const auto& [text, value] : good) {
        auto parsed = pc::parseNumber(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        // Negative and positive zero compare equal, so the sign of the zero from -1E-60 is left
        // open.
        EXPECT_EQ(*parsed, value) << text;
    }
    // The digits and the exponent have to be judged together: 1E50 times 1E-5 is 1E45, still
    // beyond a float although the exponent is negative.
    const std::string hugeWithNegativeExponent = "1" + std::string(50, '0') + "E-5";
    const std::string bad[] = {"12x",
                               "1,5",
                               "inf",
                               "nan",
                               "0x10",
                               "1E39",
                               "3.5E38",
                               "",
                               ".",
                               "-",
                               "1 2",
                               "E5",
                               "12E",
                               " 12",
                               "1.2.3",
                               "--5",
                               "5-",
                               "+",
                               "infinity",
                               "NaN",
                               "0x1p3",
                               "1E99999",
                               hugeWithNegativeExponent};
    for (const auto& text : bad)
        EXPECT_FALSE(pc::parseNumber(text).has_value()) << text;
}

// Reading stops at the first character that cannot continue the number, so 0x10 gives the 0 before
// the x and 12E gives 12, both of which parseNumber refuses. A leading number beyond a float's
// range gives 0, not infinity.
TEST(NumericValue, TakesTheLeadingNumber) {
    const std::pair<const char*, float> cases[] = {
        {"  5000ft", 5000}, {"a5", 0},   {"1E39", 0},   {"12E", 12}, {"-3.5,2", -3.5f}, {"", 0},
        {"inf", 0},         {"0x10", 0}, {"1E-60x", 0}, {"+7 8", 7},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(pc::numericValue(text), value) << text;
}

} // namespace
