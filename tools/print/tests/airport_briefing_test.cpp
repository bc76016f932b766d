/*
 * Checks how the airports of a flight plan become briefing text: which fixes are picked, what the
 * block of an airport lists, how a missing or unusable details file is reported, and how blocks
 * are laid out on the map page and the pages after it. detailsText makes the sample file, source
 * wraps it, and planOf turns Fix rows into a print-out with matching places; briefingOf hands
 * these to airportBriefing. The tests of the file on disk go through readAirportDetails with
 * temporary folders, while the layout tests build an AirportBriefing by hand and pass it to
 * layOutBriefing.
 */
#include "airport_briefing.h"

#include "pc/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace print {
namespace {

using pc::testing::TempFolder;
using pc::testing::writeBytes;
using Lines = std::vector<std::string>;

// The width in characters given to airportBriefing. The point where the long name wraps and the
// length check in AirportBlock both depend on it.
constexpr std::size_t column = 60;

// Airports of the tests, made up but for the layout of their lines.
std::string detailsText() {
    // TWR and APP each occur twice with other types between them, so the block test can show that
    // TWR's figures are brought together and that APP is named only once.
    formats::AirportDetails acy{
        "ACY",
        '1',
        "KACY",
        "TESTVILLE ATLANTIC FIELD",
        {{"13", "31", 10000, 150, "ASPH-G", true}, {"04", "22", 6144, 150, "ASPH", true}},
        {{"TWR", 120.3f, "TWR"},
         {"APP", 124.6f, "APP"},
         {"GND", 121.9f, "GND"},
         {"TWR", 118.05f, "TWR 2"},
         {"DEP", 124.6f, "DEP"},
         {"APP", 127.0f, "APP 2"}}};
    // Shares the identifier ACY with the field above but belongs to file 'X': a fix KACY gets this
    // strip only when its place carries that character.
    formats::AirportDetails acyPrivate{"ACY",
                                       'X',
                                       "XQACY",
                                       "TESTVILLE PRIVATE STRIP",
                                       {{"09", "27", 1800, std::nullopt, "TURF", false}},
                                       {{"CTAF", 122.7f, "CTAF"}}};
    // H1 has no second end, and the other runway has no length, width or surface. UNIC is stored
    // before ATIS, though the block is expected to show ATIS first.
    formats::AirportDetails alb{
        "ALB",
        '1',
        "KALB",
        "TESTVILLE ALBANY FIELD",
        {{"H1", "", 60, 60, "CONC", false}, {"17", "35", std::nullopt, std::nullopt, "", false}},
        {{"UNIC", 122.95f, "UNICOM"}, {"ATIS", 120.65f, "ATIS"}}};
    formats::AirportDetails bos{"BOS", '1', "KBOS", "TESTVILLE HARBOUR FIELD", {}, {}};
    formats::AirportDetails xqa{
        "XQA", '1', "XQA", "TESTVILLE AWOS FIELD", {}, {{"AWOS", 118.375f, "AWOS"}}};
    // The airports are handed over in the order of their identifiers, with both ACY entries
    // together. Keep to that when adding one: a details file out of order is refused, as the
    // outOfOrder case shows.
    return formats::airportDetailsText({acy, acyPrivate, alb, bos, xqa});
}

AirportDetailsSource source() {
    AirportDetailsSource source;
    source.file.emplace(detailsText());
    // The place turns up in the messages about damaged airports. The heading is the wording
    // readAirportDetails gives for a file on drive B:, so a briefing made from this source reads
    // as if the file had come from there.
    source.place = "drive B:";
    source.heading = "runways and frequencies from AIRPORTS.INF of drive B:";
    return source;
}

// A fix of the print-out and what the data files made of it.
struct Fix {
    const char* name;
    // With these defaults a bare {"KACY"} is a confirmed airport of file '1', printed without a
    // frequency but with an elevation. A kind of std::nullopt is a fix that the data files did not
    // confirm.
    const char* frequency = "-----";
    const char* elevation = "e75";
    std::optional<FixKind> kind = FixKind::airport;
    char file = '1';
};

// Takes the first or last place in a plan where a test wants an airport at one end only.
const Fix vor{"SBJ", "112.9", "", FixKind::vor, 0};

struct Plan {
    FlightPlanPrintOut printOut;
    std::vector<FixPlace> places;
};

Plan planOf(const std::vector<Fix>& fixes) {
    Plan plan;
    for (const Fix& fix : fixes) {
        // Each pass adds one entry to printOut.fixes and one to places, so the same index means
        // the same fix in both. airportBriefing receives the two lists side by side.
        plan.printOut.fixes.push_back({fix.name, fix.frequency, fix.elevation, {}, {}, 0});
        FixPlace place;
        place.kind = fix.kind;
        // Only an airport carries a file character. The others get 0 here even where Fix left its
        // default '1', as with FARM.
        place.airportFile = fix.kind == FixKind::airport ? fix.file : 0;
        plan.places.push_back(place);
    }
    return plan;
}

// The default argument is evaluated at each call, so tests that pass no details get a fresh sample
// and share nothing.
AirportBriefing briefingOf(const std::vector<Fix>& fixes,
                           const AirportDetailsSource& details = source()) {
    Plan plan = planOf(fixes);
    return airportBriefing(plan.printOut, plan.places, details, column);
}

// Reduces each block to the line with the airport's name and its part in the plan. A block must
// hold at least one line, since front() of an empty vector is undefined.
std::vector<std::string> firstLines(const std::vector<Lines>& blocks) {
    std::vector<std::string> lines;
    for (const Lines& block : blocks)
        lines.push_back(block.front());
    return lines;
}

struct WhichCase {
    const char* name;
    std::vector<Fix> fixes;
    Lines ends;    // the first line of each block
    Lines enRoute; // the same
    Lines notes;
    bool anyAirport;
};

class AirportsOfThePlan : public ::testing::TestWithParam<WhichCase> {};

TEST_P(AirportsOfThePlan, AreTheAirportFixesEachOnce) {
    const WhichCase& c = GetParam();
    AirportBriefing briefing = briefingOf(c.fixes);
    EXPECT_EQ(firstLines(briefing.ends), c.ends);
    EXPECT_EQ(firstLines(briefing.enRoute), c.enRoute);
    EXPECT_EQ(briefing.notes, c.notes);
    EXPECT_EQ(briefing.anyAirport, c.anyAirport);
    // An airport absent from the file, or one not confirmed, is told on the page alone; warnings
    // stay empty as long as the details file itself can be read.
    EXPECT_TRUE(briefing.warnings.empty());
}

// An airport is departure or destination only as the first or last fix: in aNavaidAtTheStart the
// plan begins with a navaid, so KALB is the destination and there is no departure. In
// airportsEnRouteInTheirOrder the second KACY is left out, as the departure already shows it.
// KDCA, which the file does not hold, still gets a block of one line, while the unconfirmed KALB
// gets only a note.
INSTANTIATE_TEST_SUITE_P(
    Cases, AirportsOfThePlan,
    ::testing::Values(
        WhichCase{"departureAndDestination",
                  {{"KACY"}, vor, {"KALB"}},
                  {"KACY departure: TESTVILLE ATLANTIC FIELD",
                   "KALB destination: TESTVILLE ALBANY FIELD"},
                  {},
                  {},
                  true},
        WhichCase{"aNavaidAtTheStart",
                  {vor, {"KALB"}},
                  {"KALB destination: TESTVILLE ALBANY FIELD"},
                  {},
                  {},
                  true},
        WhichCase{"aRoundTrip",
                  {{"KACY"}, vor, {"KACY"}},
                  {"KACY departure and destination: TESTVILLE ATLANTIC FIELD"},
                  {},
                  {},
                  true},
        WhichCase{"airportsEnRouteInTheirOrder",
                  {{"KACY"}, {"KBOS"}, vor, {"XQA"}, {"KACY"}, {"KALB"}},
                  {"KACY departure: TESTVILLE ATLANTIC FIELD",
                   "KALB destination: TESTVILLE ALBANY FIELD"},
                  {"KBOS en route: TESTVILLE HARBOUR FIELD", "XQA en route: TESTVILLE AWOS FIELD"},
                  {},
                  true},
        // The private field stored under the same identifier as an airport of AIRPORT1.DAT.
        WhichCase{
            "theFileTheLookupFoundItIn",
            {{"KACY", "-----", "e75", FixKind::airport, 'X'}, {"KALB"}},
            {"KACY departure: TESTVILLE PRIVATE STRIP", "KALB destination: TESTVILLE ALBANY FIELD"},
            {},
            {},
            true},
        WhichCase{
            "anAirportWithoutDetails",
            {{"KACY"}, {"KDCA"}},
            {"KACY departure: TESTVILLE ATLANTIC FIELD", "KDCA destination: not in AIRPORTS.INF"},
            {},
            {},
            true},
        // Printed as an airport (no frequency, an elevation), but the data files do not hold it
        // there: its details could be those of another field.
        WhichCase{"notConfirmedByTheDataFiles",
                  {{"KACY"}, {"KALB", "-----", "e285", std::nullopt}},
                  {"KACY departure: TESTVILLE ATLANTIC FIELD"},
                  {},
                  {"KALB: the data files hold no airport KALB where the print-out has it, so its "
                   "runways and frequencies are not shown."},
                  true},
        WhichCase{
            "navaidsAndUserWaypointsOnly",
            {vor, {"FARM", "122.8", "e100", std::nullopt}, {"CKZ", "0885", "e567", FixKind::vor}},
            {},
            {},
            {},
            false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BlockCase {
    const char* name;
    Fix fix;
    Lines lines;
};

class AirportBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(AirportBlock, ListsRunwaysAndTheFrequenciesOfALightAeroplane) {
    const BlockCase& c = GetParam();
    // The navaid after the fix makes the airport the departure and leaves no destination, hence
    // exactly one block.
    AirportBriefing briefing = briefingOf({c.fix, vor});
    ASSERT_EQ(briefing.ends.size(), 1u);
    EXPECT_EQ(briefing.ends[0], c.lines);
    // size() counts bytes, which equals the characters here because the sample text is plain
    // ASCII.
    for (const std::string& line : briefing.ends[0])
        EXPECT_LE(line.size(), column) << line;
}

// Names and lengths are lined up within one airport: 6144 gets a blank more to end under 10000,
// and H1 is filled up to the five characters of 17/35. An unknown width becomes a question mark,
// but an unknown length replaces the whole size. The hint to corvella-navdata begins with "also"
// after listed frequencies and with "only" when there are none.
INSTANTIATE_TEST_SUITE_P(
    Cases, AirportBlock,
    ::testing::Values(
        // Frequencies grouped by type in the order TWR, GND, ATIS, CTAF, UNICOM; the others
        // named once each.
        BlockCase{"runwaysAlignedAndTheOthersNamed",
                  {"KACY"},
                  {"KACY departure: TESTVILLE ATLANTIC FIELD",
                   "  RWY 13/31  10000 x 150 ft  ASPH-G  lighted",
                   "  RWY 04/22   6144 x 150 ft  ASPH  lighted",
                   "  TWR 120.300, 118.050  GND 121.900",
                   "  also APP, DEP: corvella-navdata info KACY"}},
        BlockCase{"aHelipadAndSizesNotKnown",
                  {"KALB"},
                  {"KALB departure: TESTVILLE ALBANY FIELD",
                   "  RWY H1     60 x 60 ft  CONC  not lighted",
                   "  RWY 17/35  length not known  not lighted", "  ATIS 120.650  UNICOM 122.950"}},
        BlockCase{"aWidthNotKnown",
                  {"KACY", "-----", "e75", FixKind::airport, 'X'},
                  {"KACY departure: TESTVILLE PRIVATE STRIP",
                   "  RWY 09/27  1800 x ? ft  TURF  not lighted", "  CTAF 122.700"}},
        BlockCase{"nothingListed",
                  {"KBOS"},
                  {"KBOS departure: TESTVILLE HARBOUR FIELD", "  no open runway listed",
                   "  no frequency listed"}},
        BlockCase{"onlyOtherFrequencies",
                  {"XQA"},
                  {"XQA departure: TESTVILLE AWOS FIELD", "  no open runway listed",
                   "  only AWOS: corvella-navdata info XQA"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AirportBlock, ALongNameIsWrappedWithinItsColumn) {
    formats::AirportDetails longName{
        "XQB", '1', "XQB", "TESTVILLE REGIONAL AIRPORT OF THE THREE COUNTIES AND THE VALLEY",
        {},    {}};
    AirportDetailsSource details;
    details.file.emplace(formats::airportDetailsText({longName}));
    AirportBriefing briefing = briefingOf({{"XQB"}, vor}, details);
    ASSERT_EQ(briefing.ends.size(), 1u);
    // The first line ends at 54 characters; COUNTIES and its blank would make 63, over the 60 of
    // column.
    EXPECT_EQ(briefing.ends[0][0], "XQB departure: TESTVILLE REGIONAL AIRPORT OF THE THREE");
    EXPECT_EQ(briefing.ends[0][1], "  COUNTIES AND THE VALLEY");
}

struct SourceCase {
    const char* name;
    bool here;
    bool onB;
    const char* heading;
};

class DetailsFile : public ::testing::TestWithParam<SourceCase> {};

// The file is found as the data files are: the current folder's first, else drive B:'s.
TEST_P(DetailsFile, IsFoundAsTheDataFiles) {
    const SourceCase& c = GetParam();
    TempFolder here, driveB;
    if (c.here) writeBytes(here / "AIRPORTS.INF", detailsText());
    // This file has a valid first line and no airports, unlike the one in the current folder, so a
    // search for KACY tells which of them was read.
    if (c.onB) writeBytes(driveB / "AIRPORTS.INF", "Corvella airport details, layout 1\r\n");
    AirportDetailsSource details = readAirportDetails(pc::Disk(here.path(), driveB.path()));
    EXPECT_EQ(details.heading, c.heading);
    // This holds for the missing file too: it is told through problem alone, not as a warning.
    EXPECT_TRUE(details.warning.empty());
    if (!c.here && !c.onB) {
        EXPECT_FALSE(details.file);
        EXPECT_EQ(details.problem, "No runways or frequencies: AIRPORTS.INF is missing. Get it "
                                   "with corvella-navdata update --ourairports OURAIRPORTS-FOLDER");
        // There is no file to look into, and the checks below read through it.
        return;
    }
    ASSERT_TRUE(details.file);
    // The sample holds ACY under file '1' and under 'X', so 2 means the current folder's file was
    // read, also when drive B: has one.
    EXPECT_EQ(details.file->find("KACY").size(), c.here ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailsFile,
    ::testing::Values(SourceCase{"inTheCurrentFolder", true, false,
                                 "runways and frequencies from AIRPORTS.INF of the current folder"},
                      SourceCase{"onDriveB", false, true,
                                 "runways and frequencies from AIRPORTS.INF of drive B:"},
                      SourceCase{"theCurrentFolderFirst", true, true,
                                 "runways and frequencies from AIRPORTS.INF of the current folder"},
                      SourceCase{"inNeither", false, false,
                                 "AIRPORTS.INF is in neither the current folder nor on drive B:"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    std::string content; // of AIRPORTS.INF; empty for a folder of that name
    const char* fault;
};

class UnusableDetailsFile : public ::testing::TestWithParam<FaultCase> {};

TEST_P(UnusableDetailsFile, IsSaidOnThePageAndOnStandardError) {
    const FaultCase& c = GetParam();
    TempFolder here, driveB;
    // A folder has the right name but cannot be read as a file; the text expected for it is the
    // system's own message.
    if (c.content.empty())
        std::filesystem::create_directory(driveB / "AIRPORTS.INF");
    else
        writeBytes(driveB / "AIRPORTS.INF", c.content);
    AirportDetailsSource details = readAirportDetails(pc::Disk(here.path(), driveB.path()));
    EXPECT_FALSE(details.file);
    EXPECT_EQ(details.heading, "AIRPORTS.INF of drive B: cannot be used");
    // The two messages differ in how they name the file: problem, for the page, says drive B:,
    // while warning gives the full path. Both must carry the same cause.
    EXPECT_NE(details.problem.find("No runways or frequencies: AIRPORTS.INF of drive B: cannot be "
                                   "used ("),
              std::string::npos)
        << details.problem;
    EXPECT_NE(details.problem.find(c.fault), std::string::npos) << details.problem;
    EXPECT_NE(details.warning.find((driveB / "AIRPORTS.INF").string() + " cannot be used: "),
              std::string::npos)
        << details.warning;
    EXPECT_NE(details.warning.find(c.fault), std::string::npos) << details.warning;

    // The page says so once, where the plan has an airport; the map page is still made.
    AirportBriefing briefing = briefingOf({{"KACY"}, vor}, details);
    // Without a usable file KACY gets no block at all, unlike an airport that a readable file does
    // not hold.
    EXPECT_TRUE(briefing.ends.empty());
    EXPECT_EQ(briefing.notes, Lines{details.problem});
    EXPECT_EQ(briefing.warnings, Lines{details.warning});
}

// The wrong first line and the entry ACY after BOS are both found while the file is being read in,
// before any airport is looked up.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDetailsFile,
    ::testing::Values(
        FaultCase{"anotherFile", "Corvella navigation data, layout 1\r\n",
                  "the first line is not \"Corvella airport details, layout 1\""},
        FaultCase{"outOfOrder",
                  "Corvella airport details, layout 1\r\nA|BOS|1|KBOS|B\r\nA|ACY|1|KACY|A\r\n",
                  "is out of order"},
        FaultCase{"aFolder", "", "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnusableDetailsFile, OneFarLargerThanAnyRealOneIsNotRead) {
    TempFolder here, driveB;
    writeBytes(driveB / "AIRPORTS.INF", "Corvella airport details, layout 1\r\n");
    // The valid first line stays and the file grows to one byte over the limit, so its size and
    // not its layout gets it refused.
    std::filesystem::resize_file(driveB / "AIRPORTS.INF", airportDetailsLimit + 1);
    AirportDetailsSource details = readAirportDetails(pc::Disk(here.path(), driveB.path()));
    EXPECT_FALSE(details.file);
    EXPECT_NE(details.warning.find("File too large"), std::string::npos) << details.warning;
}

// A line that breaks the layout within an airport is found when that airport is read.
TEST(UnusableDetailsFile, ADamagedAirportIsSaidAndTheOthersShown) {
    AirportDetailsSource details;
    // The word "long" stands where the runway's length belongs. The file is accepted all the same,
    // as its first line and its order are right.
    details.file.emplace("Corvella airport details, layout 1\r\n"
                         "A|ACY|1|KACY|TESTVILLE ATLANTIC FIELD\r\n"
                         "R|ACY|1|13|31|long|150|ASPH|Y\r\n"
                         "A|ALB|1|KALB|TESTVILLE ALBANY FIELD\r\n");
    details.place = "drive B:";
    AirportBriefing briefing = briefingOf({{"KACY"}, {"KALB"}}, details);
    // KACY loses its whole block, not just the damaged runway. KALB keeps its part as destination.
    EXPECT_EQ(firstLines(briefing.ends), Lines{"KALB destination: TESTVILLE ALBANY FIELD"});
    ASSERT_EQ(briefing.notes.size(), 1u);
    EXPECT_NE(briefing.notes[0].find("The details of KACY in AIRPORTS.INF of drive B: are damaged"),
              std::string::npos)
        << briefing.notes[0];
    ASSERT_EQ(briefing.warnings.size(), 1u);
    // The warning carries the precise cause, here the length that is no number.
    EXPECT_NE(briefing.warnings[0].find("not a whole number"), std::string::npos);
}

TEST(UnusableDetailsFile, NothingIsSaidForAPlanWithoutAirports) {
    TempFolder here, driveB;
    AirportDetailsSource details = readAirportDetails(pc::Disk(here.path(), driveB.path()));
    // Both folders are empty, so details does hold a problem, but with two navaids there is no
    // airport it could matter to.
    AirportBriefing briefing = briefingOf({vor, vor}, details);
    EXPECT_TRUE(briefing.notes.empty());
    // The figures are two columns of 60 with 3 blanks between them, 16 lines for the map page and
    // 80 for a page after it.
    EXPECT_TRUE(layOutBriefing(briefing, 2 * column + 3, 16, 80).onMapPage.empty());
}

// Blocks of the given heights, each line naming its block.
std::vector<Lines> blocks(const std::vector<std::size_t>& heights, const std::string& prefix) {
    std::vector<Lines> result;
    for (std::size_t b = 0; b < heights.size(); ++b) {
        // The reference is used only within this pass, so it does not matter that a later
        // emplace_back may move the blocks.
        Lines& block = result.emplace_back();
        for (std::size_t k = 0; k < heights[b]; ++k)
            block.push_back(prefix + std::to_string(b) + "." + std::to_string(k));
    }
    return result;
}

// Leaves out airportBriefing, so that the layout tests depend on nothing but the heights of the
// blocks.
AirportBriefing briefingOfBlocks(const std::vector<std::size_t>& ends,
                                 const std::vector<std::size_t>& enRoute) {
    AirportBriefing briefing;
    briefing.anyAirport = true;
    briefing.heading = "heading";
    briefing.ends = blocks(ends, "end");
    briefing.enRoute = blocks(enRoute, "route");
    return briefing;
}

constexpr std::size_t width = 63; // columns of 30 characters, 3 blanks apart

// A line of two blocks side by side.
std::string side(const std::string& left, const std::string& right) {
    // The 33 is a column of 30 and the gap of 3. The left text must not be longer than that, or
    // the unsigned subtraction would wrap round to a huge count.
    return left + std::string(33 - left.size(), ' ') + right;
}

TEST(BriefingLayout, TwoBlocksToARowInTwoColumns) {
    BriefingLayout layout = layOutBriefing(briefingOfBlocks({2, 3}, {1}), width, 16, 80);
    EXPECT_EQ(layout.heading, "heading");
    // A row is as high as its taller block, so end1.2 stands alone on the right. A blank line
    // parts the rows, and a line with nothing on the right ends without blanks.
    EXPECT_EQ(layout.onMapPage, (Lines{side("end0.0", "end1.0"), side("end0.1", "end1.1"),
                                       side("", "end1.2"), "", "route0.0"}));
    EXPECT_TRUE(layout.following.empty());
}

TEST(BriefingLayout, WhatTheMapPageCannotHoldGoesOnPagesAfterIt) {
    AirportBriefing briefing = briefingOfBlocks({2, 2}, {3, 1, 2, 2, 4});
    briefing.notes = {"a note"};
    // Rows of 2, 3, 2 and 4 lines, a blank line between them, and the note: 15 lines.
    EXPECT_TRUE(layOutBriefing(briefing, width, 15, 6).following.empty());

    // With one line less, the whole en-route part moves to other pages, though its first rows
    // would still fit. The map page keeps the ends, the note and a line that says where the rest
    // is.
    BriefingLayout layout = layOutBriefing(briefing, width, 14, 6);
    EXPECT_EQ(layout.onMapPage, (Lines{side("end0.0", "end1.0"), side("end0.1", "end1.1"), "a note",
                                       "The 5 airports en route follow on the next 2 pages."}));
    // Rows of 3, 2 and 4 lines on pages of 6: two share the first, a blank line between them;
    // the third would not fit after them and is not split.
    ASSERT_EQ(layout.following.size(), 2u);
    EXPECT_EQ(layout.following[0],
              (Lines{side("route0.0", "route1.0"), "route0.1", "route0.2", "",
                     side("route2.0", "route3.0"), side("route2.1", "route3.1")}));
    // Five blocks make rows of two, two and one, so the last has no neighbour.
    EXPECT_EQ(layout.following[1], (Lines{"route4.0", "route4.1", "route4.2", "route4.3"}));
}

TEST(BriefingLayout, ARowLongerThanAPageGoesOnAcrossPages) {
    // The row en route is as high as its longer block, 5 lines, so no page of 3 can hold it whole.
    // It is cut into 3 and 2.
    BriefingLayout layout = layOutBriefing(briefingOfBlocks({1}, {1, 5}), width, 2, 3);
    EXPECT_EQ(layout.onMapPage,
              (Lines{"end0.0", "The 2 airports en route follow on the next 2 pages."}));
    ASSERT_EQ(layout.following.size(), 2u);
    EXPECT_EQ(layout.following[0],
              (Lines{side("route0.0", "route1.0"), side("", "route1.1"), side("", "route1.2")}));
    // The left block ended on the page before, but the right one keeps its column.
    EXPECT_EQ(layout.following[1], (Lines{side("", "route1.3"), side("", "route1.4")}));
}

TEST(BriefingLayout, OneAirportEnRoute) {
    // The two rows and the blank between them need 4 + 1 + 4 = 9 lines, over the 6 allowed, so the
    // only airport en route moves and the sentence takes the singular.
    BriefingLayout layout = layOutBriefing(briefingOfBlocks({4, 4}, {4}), width, 6, 80);
    EXPECT_EQ(layout.onMapPage.back(), "The airport en route follows on the next page.");
    ASSERT_EQ(layout.following.size(), 1u);
}

// The departure and destination stay on the map page however long they are.
TEST(BriefingLayout, TheEndsStayOnTheMapPage) {
    BriefingLayout layout = layOutBriefing(briefingOfBlocks({30, 2}, {}), width, 16, 80);
    // The row is as high as the block of 30, well over the 16 lines allowed, and none of it is
    // cut. With no airport en route, no line about further pages is added.
    EXPECT_EQ(layout.onMapPage.size(), 30u);
    EXPECT_TRUE(layout.following.empty());
}

} // namespace
} // namespace print
