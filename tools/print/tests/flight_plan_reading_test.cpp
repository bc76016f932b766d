// Reading the FLIGHT PLAN print-outs back out of LPT1. The print-outs are the planner's own
// (tests/fixtures, kept true by the end-to-end test that prints them again).
#include "flight_plan_reading.h"
#include "plan_fixtures.h"
#include "sample_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace print {
namespace {

using testing::fixture;

// What one row of the table should give, with index counting the fixes from 0. Texts are compared
// as printed, so "0885" keeps its zero and "e75" its letter.
struct FixExpected {
    std::size_t index;
    const char* name;
    const char* frequency;
    const char* elevation;
    const char* position; // "lat|lon|var" as printed, or "" when not printed
    std::optional<float> fuelOnBoard;
};

// Leg i runs from fix i to fix i + 1, and its figures stand in the row of the fix it leads to: leg
// 0 of the east fixture is printed in the row of SBJ. Blanks that fill the time field are kept, as
// in "  :37".
struct LegExpected {
    std::size_t index;
    const char* course;
    const char* distance;
    const char* time;
};

// One input holding a single print-out, and what must be read from it. The number of fixes is
// checked in full, but names and figures only for the rows picked out in someFixes and someLegs.
struct ReadingCase {
    const char* name;
    std::string bytes;
    std::size_t fixes;
    FuelUnit unit;
    const char* airplane;
    std::vector<FixExpected> someFixes;
    std::vector<LegExpected> someLegs;
    float totalDistance;
    const char* totalTime;
    float cruiseAltitude;
    float burnGph;
    float burnPph;
};

// Joins the three printed texts so that one comparison covers them. A fix without a position gives
// "", the value the table uses for plans printed without latitude and longitude.
std::string positionText(const PrintedFix& fix) {
    if (!fix.position) return "";
    return fix.position->latText + "|" + fix.position->lonText + "|" + fix.position->varText;
}

class ReadsPrintOut : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadsPrintOut, AsPrinted) {
    const ReadingCase& c = GetParam();
    FlightPlanReading reading = readFlightPlans(c.bytes);
    // Checked before anything else, so that a refused print-out shows its message. The two ASSERT
    // lines also guard the access to element 0 below.
    ASSERT_EQ(reading.error, "");
    ASSERT_EQ(reading.printOuts.size(), 1u);
    const FlightPlanPrintOut& plan = reading.printOuts[0];
    EXPECT_EQ(plan.airplane, c.airplane);
    ASSERT_EQ(plan.fixes.size(), c.fixes);
    // Each leg joins two neighbouring fixes, so there is one leg fewer than there are fixes.
    EXPECT_EQ(plan.legs.size(), c.fixes - 1);
    EXPECT_EQ(plan.fuelUnit, c.unit);
    for (const FixExpected& f : c.someFixes) {
        // at() throws when the index is out of range, so a mistake in the table fails the test
        // instead of reading past the end.
        const PrintedFix& fix = plan.fixes.at(f.index);
        EXPECT_EQ(fix.name, f.name) << f.index;
        EXPECT_EQ(fix.frequency, f.frequency) << f.name;
        EXPECT_EQ(fix.elevation, f.elevation) << f.name;
        EXPECT_EQ(positionText(fix), f.position) << f.name;
        // An exact comparison, also for figures below zero: the figure read must be the same float
        // as the literal in the table.
        EXPECT_EQ(fix.fuelOnBoard, f.fuelOnBoard) << f.name;
        // latLonPrinted holds for the whole plan, so each fix looked at must agree with it: all
        // have a position or none has.
        EXPECT_EQ(plan.latLonPrinted, fix.position.has_value()) << f.name;
    }
    for (const LegExpected& l : c.someLegs) {
        const PrintedLeg& leg = plan.legs.at(l.index);
        EXPECT_EQ(leg.course, l.course) << l.index;
        EXPECT_EQ(leg.distance, l.distance) << l.index;
        EXPECT_EQ(leg.time, l.time) << l.index;
    }
    EXPECT_EQ(plan.totals.distance, c.totalDistance);
    EXPECT_EQ(plan.totals.time, c.totalTime);
    EXPECT_EQ(plan.figures.cruiseAltitude, c.cruiseAltitude);
    EXPECT_FLOAT_EQ(plan.figures.burnCruiseGph, c.burnGph);
    EXPECT_EQ(plan.figures.burnCruisePph, c.burnPph);
    // Each empty line is CR LF, two bytes, so seven of them take 14. endOffset must stand right
    // before them, after the last line with text.
    EXPECT_EQ(plan.endOffset, c.bytes.size() - 7 * 2) << "the seven empty lines follow";
}

// The totals are read from their own line, but the fixtures are consistent: the legs of east are
// 68, 31 and 106 miles, 205 together, and :37, :16 and :54 make 1:47. Positions are compared as
// text, so a longitude such as 0073.3000 must come back with its extra digits.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadsPrintOut,
    ::testing::Values(ReadingCase{"gallonsWithLatLon",
                                  fixture("east"),
                                  4,
                                  FuelUnit::gallons,
                                  "SAMPLE.APL",
                                  {{0, "KACY", "-----", "e75", "39.275|074.346|+12", 53.0f},
                                   {1, "SBJ", "112.9", "", "40.350|074.445|+12", 46.1f},
                                   {3, "KALB", "-----", "e285", "42.449|073.481|+13", 36.8f}},
                                  {{0, "006", "68", "  :37"}, {2, "030", "106", "  :54"}},
                                  205,
                                  " 1:47",
                                  5500,
                                  8.4f,
                                  50},
                      // ESC SI before the title; fuel in pounds; a VOR on a 50 kHz step (0885); a
                      // VOR that is also an airfield, with the field's elevation.
                      ReadingCase{"condensedPoundsWithoutLatLon",
                                  fixture("close"),
                                  2,
                                  FuelUnit::pounds,
                                  "SAMPLE.APL",
                                  {{0, "CKZ", "0885", "e567", "", 318.0f},
                                   {1, "KUKT", "-----", "e524", "", 306.0f}},
                                  {{0, "313", "5", "  :04"}},
                                  5,
                                  "  :04",
                                  3500,
                                  8.4f,
                                  50},
                      // The fuel goes below zero and its field overflows; a total of four digits
                      // runs into a time of two hour digits.
                      ReadingCase{"fuelExhaustedAcrossTheCountry",
                                  fixture("across"),
                                  8,
                                  FuelUnit::gallons,
                                  "SAMPLE.APL",
                                  {{3, "KDEN", "-----", "e5431", "39.517|104.404| -7", -16.1f},
                                   {7, "KJFK", "-----", "e13", "40.384|073.468|+13", -115.7f}},
                                  {{0, "117", "346", " 3:00"}, {3, "071", "409", " 3:28"}},
                                  2347,
                                  "19:57",
                                  9500,
                                  8.4f,
                                  50},
                      ReadingCase{"userWaypoint",
                                  fixture("user"),
                                  3,
                                  FuelUnit::gallons,
                                  "SAMPLE.APL",
                                  {{1, "FARM", "122.8", "e100", "", 50.1f}},
                                  {{1, "001", "56", "  :29"}},
                                  69,
                                  "  :38",
                                  4500,
                                  8.4f,
                                  50},
                      ReadingCase{"twentyFixes",
                                  fixture("twenty"),
                                  20,
                                  FuelUnit::gallons,
                                  "SAMPLE.APL",
                                  {{4, "GON", "1085", "", "", 43.3f},
                                   {19, "KDCA", "-----", "e15", "", 17.5f}},
                                  {{7, "254", "12", "  :06"}, {18, "264", "74", "  :38"}},
                                  478,
                                  " 4:07",
                                  6500,
                                  8.4f,
                                  50},
                      // Rows longer than the 80 columns of the printer: one fills them exactly, the
                      // next goes on at the start of the next line.
                      ReadingCase{"rowsOverTheCarriage",
                                  testing::plannerGolden(),
                                  3,
                                  FuelUnit::gallons,
                                  "SAMPLE.APL",
                                  {{1, "FARM", "122.8", "e980", "41.400|0073.3000|+13", 47.4f},
                                   {2, "LAKE1", "-----", "", "41.552|00072.3000|+14", 44.9f}},
                                  {{1, "084", "47", "  :24"}},
                                  88,
                                  "  :50",
                                  10500,
                                  8.4f,
                                  50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadsPrintOuts, EveryFlightPlanOfLpt1AndNothingElse) {
    // An earlier print-out of another program, a blank form (with the same title), then two
    // plans.
    const std::string first = fixture("east");
    const std::string second = fixture("close");
    // The blank form bears the title too, so the title alone must not count as a plan. The text
    // before it and the form feed after the last plan must be passed over without an error.
    const std::string lpt1 = "WIND TABLE\r\n" + sample::formPage() + first + second + "\f\r\n";
    FlightPlanReading reading = readFlightPlans(lpt1);
    ASSERT_EQ(reading.error, "");
    ASSERT_EQ(reading.printOuts.size(), 2u);
    EXPECT_EQ(reading.printOuts[0].fixes.back().name, "KALB");
    EXPECT_EQ(reading.printOuts[1].fixes.front().name, "CKZ");
    // Searched for rather than added up, so the expected offsets hold whatever the length of the
    // form page.
    const std::size_t firstStart = lpt1.find(first);
    // Offsets count from the start of the whole input, not of the print-out. Again 14 bytes are
    // taken off for the seven empty lines that close each plan, here and in the next line.
    EXPECT_EQ(reading.printOuts[0].endOffset, firstStart + first.size() - 14);
    EXPECT_EQ(reading.printOuts[1].endOffset, firstStart + first.size() + second.size() - 14);
    // Line numbers run through the whole input as well: the second plan starts as many lines after
    // the first as the first has line ends.
    EXPECT_EQ(reading.printOuts[1].firstLine,
              reading.printOuts[0].firstLine + std::count(first.begin(), first.end(), '\n'));
}

// The print-out of east.prn with its first line that begins with start replaced by line.
std::string eastWithLine(const std::string& start, const std::string& line) {
    std::string printOut = fixture("east");
    // Finds the first occurrence anywhere, not just at the start of a line, so the text must not
    // appear earlier in the print-out. If it is missing altogether, replace throws, and no test
    // can pass on an unchanged print-out.
    const std::size_t at = printOut.find(start);
    // Only the text up to the CR LF is replaced; the line end stays, so the lines below keep their
    // numbers.
    return printOut.replace(at, printOut.find("\r\n", at) - at, line);
}

// A time or a distance that fills its field stands a blank away from the text before it, and
// the rest of the row moves right; print-outs of earlier versions have them touch. Both read
// the same. The leg row of SBJ is changed in a print-out of the planner.
TEST(ReadsPrintOuts, FiguresThatFillTheirFieldsWithOrWithoutTheBlankBeforeThem) {
    // A whole row to put in place of SBJ's, and what must be read from it. The time is expected
    // five characters wide, so 3:37 comes back with a blank before it.
    struct Case {
        const char* what;
        const char* row;
        LegExpected leg;
        float fuelOnBoard;
    };
    // Where the figures touch, only the widths of the fields part them: "006106810:37" is a course
    // of 3 characters, a distance of 4 and a time of 5, so 006, 1068 and 10:37. A % marks a figure
    // too wide for its field. The distance is kept as text and so keeps the mark, while the fuel
    // is read as a number without it: %-146.1 gives -146.1.
    const Case cases[] = {
        {"hours of two digits",
         " SBJ  112.9  006  68 10:37 ____/____  6.9  46.1 110 00000+00 40.350/074.445/+12",
         {0, "006", "68", "10:37"},
         46.1f},
        {"a distance of four digits",
         " SBJ  112.9  006 1068 3:37 ____/____  6.9  46.1 110 00000+00 40.350/074.445/+12",
         {0, "006", "1068", " 3:37"},
         46.1f},
        {"both, and fuel below -99.9",
         " SBJ  112.9  006 1068 10:37 ____/____ 106.9 %-146.1 110 00000+00 40.350/074.445/+12",
         {0, "006", "1068", "10:37"},
         -146.1f},
        {"a distance overflowing its field",
         " SBJ  112.9  006 %10680 10:37 ____/____  6.9  46.1 110 00000+00 40.350/074.445/+12",
         {0, "006", "%10680", "10:37"},
         46.1f},
        {"both touching, as printed before",
         " SBJ  112.9  006106810:37 ____/____106.9 %-146.1 110 00000+00 40.350/074.445/+12",
         {0, "006", "1068", "10:37"},
         -146.1f},
    };
    for (const Case& c : cases) {
        // Only this row changes, and the totals line still says 205 miles. An empty error
        // therefore also means that the reader takes the printed figures as they stand and does
        // not add up the legs.
        FlightPlanReading reading = readFlightPlans(eastWithLine(" SBJ  ", c.row));
        ASSERT_EQ(reading.error, "") << c.what;
        ASSERT_EQ(reading.printOuts.size(), 1u) << c.what;
        const PrintedLeg& leg = reading.printOuts[0].legs.at(0);
        EXPECT_EQ(leg.course, c.leg.course) << c.what;
        EXPECT_EQ(leg.distance, c.leg.distance) << c.what;
        EXPECT_EQ(leg.time, c.leg.time) << c.what;
        EXPECT_EQ(leg.fuelOnBoard, c.fuelOnBoard) << c.what;
        // The frequency stands left of the changed figures, so this catches a reading that shifts
        // the columns before them as well.
        EXPECT_EQ(reading.printOuts[0].fixes.at(1).frequency, "112.9") << c.what;
    }
    // The totals, with the time of two hour digits a blank after the distance, and touching it.
    for (const char* totals :
         {"  TOTALS==>     2347 19:57          168.7 %-115.7 118 <--average GS",
          "  TOTALS==>     234719:57          168.7 %-115.7 118 <--average GS"}) {
        // The rule of the rows applied to the totals line: "234719:57" is a distance of four
        // characters and a time of five, 2347 and 19:57. This time the distance is expected as a
        // number.
        FlightPlanReading reading = readFlightPlans(eastWithLine("  TOTALS==>", totals));
        ASSERT_EQ(reading.error, "") << totals;
        ASSERT_EQ(reading.printOuts.size(), 1u) << totals;
        EXPECT_EQ(reading.printOuts[0].totals.distance, 2347.0f) << totals;
        EXPECT_EQ(reading.printOuts[0].totals.time, "19:57") << totals;
        EXPECT_EQ(reading.printOuts[0].totals.fuelOnBoard, -115.7f) << totals;
    }
}

// A blank form has the title but no plan in it. It must be passed over in silence, not refused as
// a damaged print-out.
TEST(ReadsPrintOuts, NoneInAnLpt1OfOtherPrintOuts) {
    FlightPlanReading reading = readFlightPlans(sample::formPage() + sample::pitchPage());
    EXPECT_EQ(reading.error, "");
    EXPECT_TRUE(reading.printOuts.empty());
}

// A print-out is cut after the line that holds the text, or that line is changed.
struct DamageCase {
    const char* name;
    const char* lineStart;   // the first line with this start
    const char* replacement; // nullptr: the print-out ends before it
    bool followed;           // by another print-out, which does not make up for the damage
    const char* message;
};

class RefusesDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RefusesDamage, NamingTheLine) {
    const DamageCase& c = GetParam();
    const std::string printOut = "\r\n" + fixture("east");
    // The line end is part of the search, so only the start of a line matches; adding 2 then steps
    // over it to the first character of the line.
    std::size_t at = printOut.find(std::string("\r\n") + c.lineStart) + 2;
    // When nothing is found, npos + 2 wraps round to 1, so the comparison is with the sum that was
    // wrapped in the same way. A real match gives at least 2 and cannot be mistaken for it.
    ASSERT_NE(at, std::string::npos + 2);
    std::string damaged = printOut.substr(0, at);
    // The rest is taken from the old line's own CR LF onwards, so the damaged print-out has as
    // many lines as before.
    if (c.replacement) damaged += c.replacement + printOut.substr(printOut.find("\r\n", at));
    FlightPlanReading reading = readFlightPlans(damaged + (c.followed ? fixture("close") : ""));
    // The plan appended after the damage is sound, but it must not be returned either: one damaged
    // print-out refuses the whole input.
    EXPECT_TRUE(reading.printOuts.empty());
    EXPECT_NE(
        reading.error.find("the FLIGHT PLAN print-out at line 2 of the input is damaged: line "),
        std::string::npos)
        << reading.error;
    EXPECT_NE(reading.error.find(c.message), std::string::npos) << reading.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusesDamage,
    ::testing::Values(
        DamageCase{"cutInTheRows", " SAX", nullptr, true,
                   "line 10 is the title of another print-out: this one ends before its totals"},
        DamageCase{"cutBeforeTheTotals", "  TOTALS", nullptr, true,
                   "line 14 is the title of another print-out"},
        DamageCase{"cutAtTheEndOfTheInput", "e285", nullptr, false,
                   "line 13 is missing: the elevation line of KALB"},
        DamageCase{"figuresCutAtTheEndOfTheInput", "  RATEofCLIMB", nullptr, false,
                   "line 16 is missing: the figures of the plan are cut off"},
        DamageCase{"figuresCutByAnotherPrintOut", "  RATEofCLIMB", nullptr, true,
                   "line 19 should give BURN CRUISE"},
        DamageCase{"rowWithoutItsColumns", " SBJ", " SBJ  112.9  006  68", true,
                   "line 8 is not a row of the FLIGHT PLAN table"},
        DamageCase{"fuelNotANumber", " SAX",
                   " SAX  115.7  030  31  :16 ____/____  2.2  4x.9 118 00000+00 41.041/074.323/+12",
                   true, "line 10 is not a row of the FLIGHT PLAN table"},
        DamageCase{"elevationLineMissing", "e285",
                   "  TOTALS==>      205 1:47           16.2  36.8 115 <--average GS", true,
                   "line 13 should be the elevation line of KALB"},
        DamageCase{"totalsWithoutAverage", "  TOTALS",
                   "  TOTALS==>      205 1:47           16.2  36.8 115", true,
                   "line 14 should end with \"<--average GS\""},
        DamageCase{"titleOfAnotherRoute", "  SAMPLE.APL",
                   "  SAMPLE.APL                *** FLIGHT PLAN ***                   KACY to KBOS",
                   true,
                   "line 2 names the route \"KACY to KBOS\" but the rows run \"KACY to KALB\""},
        DamageCase{"noCruiseBurn", "  RATEofCLIMB", "  RATEofCLIMB = 650      (Fpm)", true,
                   "line 19 should give BURN CRUISE"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace print
