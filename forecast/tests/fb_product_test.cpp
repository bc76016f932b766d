/*
 * Holds the reader of winds-aloft texts to its rules at three depths: single groups through
 * decodeGroup, a whole captured text through readProduct, and altered copies of that text. The
 * copies replace or append a line, so a failure points to one rule. They draw the line between
 * damage that costs one level or is merely listed, where a product still comes back, and damage
 * that refuses the whole text with a message. Column positions matter throughout, so replacement
 * lines must keep their spacing exactly.
 */
#include "forecast/fb_product.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forecast/tests/product_text.h"

namespace forecast {
namespace {

using testing::capturedProduct;
using testing::withLine;

// Stands for a missing temperature, which differs from a temperature of 0: the group 3512+00 below
// must give 0.0f.
constexpr std::optional<float> none = std::nullopt;

LevelWind wind(float level, float direction, float speed, std::optional<float> temperature) {
    return {level, false, direction, speed, temperature};
}
// Light and variable is stored as the flag with direction and speed both 0, and the comparisons
// below depend on those zeros.
LevelWind light(float level, std::optional<float> temperature) {
    return {level, true, 0, 0, temperature};
}

// level matters as much as group: the same digits can be a wind at one level and bad at another,
// as 253535 is at 30,000 and 24,000 ft.
struct GroupCase {
    const char* group;
    float level;
    std::optional<LevelWind> expected;
};

class GroupDecoding : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupDecoding, GivesTheWindOrNone) {
    const GroupCase& c = GetParam();
    // 24000 is the threshold above which temperatures come without a sign. The whole optional is
    // compared, so a bad group must give nothing at all, not a partly filled wind.
    EXPECT_EQ(decodeGroup(c.group, c.level, 24000), c.expected) << c.group << " at " << c.level;
}

// 781146 at 34,000 ft, traced: 78 - 50 = 28 gives 280 degrees, 11 + 100 = 111 knots, and 46
// becomes -46. The direction codes that count are 01 to 36 and 51 to 86, with 99 only as 9900, so
// the ranges never overlap. 3600 stays a wind from 360 at 0 knots and is not light and variable.
// 8699 shows that a group above the threshold may lack a temperature.
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupDecoding,
    ::testing::Values(
        // Plain groups: tens of degrees, knots.
        GroupCase{"2310", 3000, wind(3000, 230, 10, none)},
        GroupCase{"0215", 3000, wind(3000, 20, 15, none)},
        GroupCase{"3600", 6000, wind(6000, 360, 0, none)},
        // With a temperature, signed at and below 24,000 ft.
        GroupCase{"0407+11", 9000, wind(9000, 40, 7, 11.0f)},
        GroupCase{"2861-24", 24000, wind(24000, 280, 61, -24.0f)},
        GroupCase{"3512+00", 6000, wind(6000, 350, 12, 0.0f)},
        // Six digits above 24,000 ft: the temperature is negative, its sign left out.
        GroupCase{"253535", 30000, wind(30000, 250, 35, -35.0f)},
        GroupCase{"220733", 30000, wind(30000, 220, 7, -33.0f)},
        // Light and variable, with and without a temperature.
        GroupCase{"9900", 3000, light(3000, none)}, GroupCase{"9900+16", 9000, light(9000, 16.0f)},
        GroupCase{"9900-18", 24000, light(24000, -18.0f)},
        GroupCase{"990045", 34000, light(34000, -45.0f)},
        // 100 knots or more: 50 added to the direction's tens.
        GroupCase{"7315", 12000, wind(12000, 230, 115, none)},
        GroupCase{"781146", 34000, wind(34000, 280, 111, -46.0f)},
        GroupCase{"770757", 39000, wind(39000, 270, 107, -57.0f)},
        GroupCase{"5100-30", 18000, wind(18000, 10, 100, -30.0f)},
        GroupCase{"8699", 39000, wind(39000, 360, 199, none)},
        GroupCase{"779960", 39000, wind(39000, 270, 199, -60.0f)},
        // Bad groups: never a wind.
        GroupCase{"23A0", 9000, std::nullopt},     // a letter
        GroupCase{"04A7+11", 9000, std::nullopt},  // a letter
        GroupCase{"3712", 9000, std::nullopt},     // over 36, not a 100-knot code
        GroupCase{"4712-05", 9000, std::nullopt},  // over 36, not a 100-knot code
        GroupCase{"8712", 9000, std::nullopt},     // over 86
        GroupCase{"5012", 9000, std::nullopt},     // 100-knot code of no direction
        GroupCase{"0012", 9000, std::nullopt},     // no direction
        GroupCase{"9905", 9000, std::nullopt},     // 99 is only light and variable
        GroupCase{"231", 9000, std::nullopt},      // too short
        GroupCase{"23100", 9000, std::nullopt},    // five digits
        GroupCase{"2310*08", 9000, std::nullopt},  // no sign
        GroupCase{"2310+0A", 9000, std::nullopt},  // a letter in the temperature
        GroupCase{"253535", 18000, std::nullopt},  // unsigned at or below 24,000 ft
        GroupCase{"253535", 24000, std::nullopt},  // unsigned at or below 24,000 ft
        GroupCase{"2535-35", 30000, std::nullopt}, // signed above 24,000 ft
        GroupCase{"-2310", 9000, std::nullopt}));

// The captured product, station by station and level by level.
TEST(CapturedProduct, IsDecodedLineByLine) {
    ProductReading reading = readProduct(capturedProduct());
    // Stops the test when the text is refused, showing why; the next line would otherwise
    // dereference an empty optional.
    ASSERT_TRUE(reading.product) << reading.refusal;
    const Product& p = *reading.product;
    EXPECT_EQ(p.heading, "FBUS31 KWNO 212000");
    EXPECT_EQ(p.name, "FD1US1");
    EXPECT_EQ(p.basis, (DayTime{21, 18, 0}));
    EXPECT_EQ(p.valid, (DayTime{22, 0, 0}));
    EXPECT_EQ(p.useFrom, (ClockTime{20, 0}));
    EXPECT_EQ(p.useTo, (ClockTime{3, 0}));
    EXPECT_EQ(p.negativeAbove, 24000);
    EXPECT_EQ(p.levels,
              (std::vector<float>{3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000}));
    // An ASSERT, since the checks below index the first three stations.
    ASSERT_EQ(p.stations.size(), 3u);

    // ABQ starts at 9,000 ft: its first group stands in the column of 9000.
    EXPECT_EQ(p.stations[0].ident, "ABQ");
    // Lines are counted from 1 over the whole text, headings and blank lines included, so that
    // messages can name them.
    EXPECT_EQ(p.stations[0].line, 8);
    // Seven winds for nine levels: the blank columns at 3,000 and 6,000 ft leave no entry, so a
    // wind's place in the list does not tell its level. Its level field does.
    EXPECT_EQ(
        p.stations[0].winds,
        (std::vector<LevelWind>{light(9000, 16.0f), light(12000, 7.0f), wind(18000, 230, 10, -8.0f),
                                wind(24000, 230, 22, -19.0f), wind(30000, 250, 35, -35.0f),
                                wind(34000, 260, 48, -44.0f), wind(39000, 250, 66, -54.0f)}));
    EXPECT_EQ(p.stations[1].ident, "ATL");
    EXPECT_EQ(
        p.stations[1].winds,
        (std::vector<LevelWind>{light(3000, none), light(6000, 16.0f), wind(9000, 40, 7, 11.0f),
                                wind(12000, 40, 10, 5.0f), wind(18000, 60, 7, -8.0f),
                                light(24000, -18.0f), wind(30000, 220, 7, -33.0f),
                                wind(34000, 200, 8, -43.0f), wind(39000, 220, 13, -54.0f)}));
    EXPECT_EQ(p.stations[2].ident, "BGR");
    EXPECT_EQ(p.stations[2].winds,
              (std::vector<LevelWind>{wind(3000, 20, 15, none), wind(6000, 350, 12, 2.0f),
                                      wind(9000, 320, 17, 3.0f), wind(12000, 290, 25, -1.0f),
                                      wind(18000, 280, 46, -13.0f), wind(24000, 280, 61, -24.0f),
                                      wind(30000, 270, 83, -38.0f), wind(34000, 280, 111, -46.0f),
                                      wind(39000, 270, 107, -57.0f)}));
    // ABQ's blank columns count neither as bad groups nor as unread text.
    EXPECT_TRUE(p.badGroups.empty());
    EXPECT_TRUE(p.unreadLines.empty());
    // station() gives a pointer into the product's own list, not to a copy, so it is good only as
    // long as that list stays put. An unknown identifier gives null.
    EXPECT_EQ(p.station("BGR"), &p.stations[2]);
    EXPECT_EQ(p.station("BOS"), nullptr);
}

// The last group of a line is the one at risk: a carriage return left on it would make 770757 a
// seven-character group ending one column too far. That is why the last wind of BGR is checked
// besides the first of ABQ.
TEST(CapturedProduct, ReadsTheSameWithCrLfLineEnds) {
    std::string text = capturedProduct();
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ProductReading reading = readProduct(crlf);
    ASSERT_TRUE(reading.product) << reading.refusal;
    EXPECT_EQ(reading.product->stations[0].winds.front(), light(9000, 16.0f));
    EXPECT_EQ(reading.product->stations[2].winds.back(), wind(39000, 270, 107, -57.0f));
}

// Bad groups in their right columns leave their levels out and are listed; every other level
// of the station stays.
TEST(BadGroups, AreLeftOutAndListed) {
    // The bad group 04A7+11 is as long as the good 0407+11 it replaces, so the later groups keep
    // their columns. A change of length would test the column check instead, which refuses the
    // whole text.
    std::string text =
        withLine(capturedProduct(), 9,
                 "ATL 9900 9900+16 04A7+11 0410+05 0607-08 9900-18 220733 200843 221354");
    // 3715 has a direction over 36 and below 51, so it is no direction of either kind; 7707X7 has
    // a letter in its temperature. They stand in the first and last columns, which covers both
    // ends of a line.
    text =
        withLine(text, 10, "BGR 3715 3512+02 3217+03 2925-01 2846-13 2861-24 278338 781146 7707X7");
    ProductReading reading = readProduct(text);
    ASSERT_TRUE(reading.product) << reading.refusal;
    const Product& p = *reading.product;
    ASSERT_EQ(p.badGroups.size(), 3u);
    // Bad groups are listed in the order of the text: by line, then from left to right.
    EXPECT_EQ(p.badGroups[0].station, "ATL");
    EXPECT_EQ(p.badGroups[0].level, 9000);
    EXPECT_EQ(p.badGroups[0].text, "04A7+11");
    EXPECT_EQ(p.badGroups[0].line, 9);
    EXPECT_EQ(p.badGroups[1].station, "BGR");
    EXPECT_EQ(p.badGroups[1].level, 3000);
    EXPECT_EQ(p.badGroups[1].text, "3715");
    EXPECT_EQ(p.badGroups[2].level, 39000);

    // Only the levels are gathered, to show that each bad group took away its own level and moved
    // no other.
    std::vector<float> atlLevels, bgrLevels;
    for (const LevelWind& w : p.stations[1].winds)
        atlLevels.push_back(w.level);
    for (const LevelWind& w : p.stations[2].winds)
        bgrLevels.push_back(w.level);
    EXPECT_EQ(atlLevels,
              (std::vector<float>{3000, 6000, 12000, 18000, 24000, 30000, 34000, 39000}));
    EXPECT_EQ(bgrLevels, (std::vector<float>{6000, 9000, 12000, 18000, 24000, 30000, 34000}));
}

TEST(ProductLines, OtherLinesAfterTheTableAreListedAsUnread) {
    std::string text = capturedProduct() + "\n$$\n\nABQX 1234\n";
    ProductReading reading = readProduct(text);
    ASSERT_TRUE(reading.product) << reading.refusal;
    const Product& p = *reading.product;
    // ABQX has four letters and is not taken for a station, although a group-like word follows it.
    EXPECT_EQ(p.stations.size(), 3u);
    ASSERT_EQ(p.unreadLines.size(), 2u);
    EXPECT_EQ(p.unreadLines[0].line, 12);
    EXPECT_EQ(p.unreadLines[0].text, "$$");
    EXPECT_EQ(p.unreadLines[1].line, 14);
    EXPECT_EQ(p.unreadLines[1].text, "ABQX 1234");
}

TEST(ProductLines, AHighThresholdOfNegativeTemperaturesIsTakenFromTheHeader) {
    // One station line each loses its 30,000 ft level: 253535 for ABQ, 220733 for ATL and 278338
    // for BGR. The unsigned groups at 34,000 and 39,000 ft remain above the threshold and are
    // still read.
    std::string text =
        withLine(capturedProduct(), 5, "VALID 220000Z   FOR USE 2000-0300Z. TEMPS NEG ABV 30000");
    ProductReading reading = readProduct(text);
    ASSERT_TRUE(reading.product) << reading.refusal;
    EXPECT_EQ(reading.product->negativeAbove, 30000);
    // 253535 stands at 30,000 ft, no longer above the threshold: a bad group now.
    ASSERT_EQ(reading.product->badGroups.size(), 3u);
    EXPECT_EQ(reading.product->badGroups[0].text, "253535");
}

// The heading and name are not needed to use the winds, so bad ones are left empty and the text is
// still accepted. The first holds an escape sequence that would clear a terminal if printed.
TEST(ProductLines, AHeadingOrNameHoldingControlBytesIsNotTaken) {
    std::string text = withLine(capturedProduct(), 2, "FBUS31 KWNO\x1b[2J 212000");
    text = withLine(text, 3, "FD1US1\x07");
    ProductReading reading = readProduct(text);
    ASSERT_TRUE(reading.product) << reading.refusal;
    EXPECT_EQ(reading.product->heading, "");
    EXPECT_EQ(reading.product->name, "");
}

TEST(ProductLines, AStationWithoutGroupsHasNoWinds) {
    std::string text = capturedProduct() + "\nBOS\n";
    ProductReading reading = readProduct(text);
    ASSERT_TRUE(reading.product) << reading.refusal;
    // A station line without groups still makes a station: the pointer is not null, unlike that of
    // a station the product lacks. Callers must check both for null and for an empty list.
    ASSERT_NE(reading.product->station("BOS"), nullptr);
    EXPECT_TRUE(reading.product->station("BOS")->winds.empty());
}

// One way to spoil the captured text, and what the refusal must say about it.
struct RefusalCase {
    const char* what;
    int line; // the line of the captured product replaced, 0 for none
    const char* replacement;
    // Matched anywhere in the refusal, so a case may leave out the end of a long message.
    const char* message; // a part of the refusal
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, RefuseTheWholeTextWithAClearMessage) {
    const RefusalCase& c = GetParam();
    std::string text = capturedProduct();
    if (c.line > 0)
        text = withLine(text, c.line, c.replacement);
    else
        text += c.replacement;
    ProductReading reading = readProduct(text);
    // A refusal comes without a product, even when the lines before the fault were read well.
    EXPECT_FALSE(reading.product) << c.what;
    EXPECT_NE(reading.refusal.find(c.message), std::string::npos)
        << c.what << ": " << reading.refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Refusals,
    ::testing::Values(
        RefusalCase{"no FT line", 7, "F T 3000    6000    9000   12000   18000   24000  30000",
                    "no FT line: not a winds-aloft (FB) product"},
        // The ABQ column trap: its line with the blanks squeezed would put 9900+16 at 3000.
        RefusalCase{"blanks squeezed", 8,
                    "ABQ 9900+16 9900+07 2310-08 2322-19 253535 264844 256654",
                    "line 8: ABQ's group \"9900+16\" ends in column 11, where no level of the FT "
                    "line ends"},
        RefusalCase{"a group one column left", 9,
                    "ATL 9900 9900+16 0407+11 0410+05 0607-08 9900-18 220733 200843 22135",
                    "line 9: ATL's group \"22135\" ends in column 68"},
        RefusalCase{"a group past the last level", 9,
                    "ATL 9900 9900+16 0407+11 0410+05 0607-08 9900-18 220733 200843 221354 2213",
                    "line 9: ATL's group \"2213\" ends in column 74"},
        RefusalCase{"two groups run together", 9,
                    "ATL 9900 9900+16=0407+11 0410+05 0607-08 9900-18 220733 200843 221354",
                    "line 9: ATL's group \"9900+16=0407+11\" runs into the column of the level "
                    "6000"},
        RefusalCase{"a tab", 10, "BGR\t0215 3512+02", "line 10: holds a tab"},
        RefusalCase{"a station twice", 10,
                    "ABQ 0215 3512+02 3217+03 2925-01 2846-13 2861-24 278338 781146 770757",
                    "line 10: the station ABQ again (first at line 8)"},
        RefusalCase{"a second FT line", 0, "\nFT  3000    6000\n",
                    "a second FT line at line 12 (the first is at line 7)"},
        RefusalCase{"a level that is no number", 7,
                    "FT  3000    6000    9000   12000   18000   24000  30000  34000  39K00",
                    "line 7: the FT line's \"39K00\" is not a level in feet"},
        RefusalCase{"levels out of order", 7,
                    "FT  3000    6000    9000   12000   18000   24000  30000  34000  30000",
                    "line 7: the FT line's levels are not in ascending order"},
        RefusalCase{"no levels", 7, "FT", "line 7: the FT line names no levels"},
        RefusalCase{"no basis", 4, "DATA 211800Z", "no DATA BASED ON time"},
        RefusalCase{"no validity", 5, "VALIDITY 220000Z   FOR USE 2000-0300Z.", "no VALID time"},
        RefusalCase{"no window", 5, "VALID 220000Z", "no FOR USE time"},
        RefusalCase{"a validity of no day", 5, "VALID 2200Z   FOR USE 2000-0300Z.",
                    "line 5: VALID \"2200Z\" is not a day and time such as 220000Z"},
        RefusalCase{"a validity on day 32", 5, "VALID 320000Z   FOR USE 2000-0300Z.",
                    "line 5: VALID \"320000Z\" is not a day and time"},
        RefusalCase{"a basis at 24 hours", 4, "DATA BASED ON 212400Z",
                    "line 4: DATA BASED ON \"212400Z\" is not a day and time"},
        RefusalCase{"a window of no hours", 5, "VALID 220000Z   FOR USE 2000-03Z.",
                    "line 5: FOR USE \"2000-03Z.\" is not hours such as 2000-0300Z"},
        RefusalCase{"an empty window", 5, "VALID 220000Z   FOR USE 2000-2000Z.",
                    "line 5: FOR USE \"2000-2000Z.\" is not a window of some hours"},
        RefusalCase{"a threshold of no level", 5,
                    "VALID 220000Z   FOR USE 2000-0300Z. TEMPS NEG ABV 24K",
                    "line 5: TEMPS NEG ABV \"24K\" is not a level in feet"},
        RefusalCase{"two validities", 3, "VALID 230000Z",
                    "line 5: a second VALID (the first is at line 3)"}));

TEST(Refusals, ATextWithoutStationsIsNoProduct) {
    std::string text = capturedProduct();
    // Cuts just before the first station line, so the headings, the times and the FT line all
    // remain and only the stations are lacking.
    text = text.substr(0, text.find("ABQ"));
    ProductReading reading = readProduct(text);
    EXPECT_FALSE(reading.product);
    EXPECT_EQ(reading.refusal, "no station lines after the FT line");
}

TEST(Refusals, AnEmptyTextIsNoProduct) {
    // An empty text lacks the times and stations too; the missing FT line is the fault reported,
    // since it shows that the text is some other kind altogether.
    EXPECT_EQ(readProduct("").refusal, "no FT line: not a winds-aloft (FB) product");
}

TEST(Refusals, ByteOutsideTextIsShownAsItsCode) {
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows:
    // joined, the three zeros would become part of the escape.
    std::string text = withLine(capturedProduct(), 5,
                                "VALID 22\x01"
                                "000Z   FOR USE 2000-0300Z.");
    // The doubled backslash looks for the four visible characters \x01 in the message, so the raw
    // control byte must not be passed on to whatever prints it.
    EXPECT_NE(readProduct(text).refusal.find("VALID \"22\\x01000Z\""), std::string::npos)
        << readProduct(text).refusal;
}

} // namespace
} // namespace forecast
