// corvella-print --map and --gpx as a user runs them, in a folder holding LPT1, with the data
// supplied on drive B: of the build tree. The map pages are read back with pdftotext, the GPX
// with gpsbabel and xmllint.
#include "pc/tests/temp_folder.h"
#include "plan_fixtures.h"
#include "sample_printout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace print {
namespace {

using pc::testing::readBytes;
using pc::testing::TempFolder;
using pc::testing::writeBytes;
using testing::fixture;

// What one run left behind: the exit status as shell() gives it, and the whole of standard output
// and standard error.
struct PrintRun {
    int status;
    std::string out;
    std::string err;
};

// Gives the exit status of the command, or -1 when it did not exit by itself. Exit statuses run
// from 0 to 255, so -1 cannot be mistaken for one the program chose.
int shell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// corvella-print started in the folder, as a user starts it where LPT1 lies.
PrintRun runPrint(const TempFolder& folder, const std::string& arguments) {
    // The redirections belong to the program alone and are opened after the cd, so stdout and
    // stderr are files in the folder, just as LPT1 is read from it. If the cd fails, the program
    // is not started and the status is not 0.
    int status = shell("cd " + folder.path().string() + " && " + CORVELLA_PRINT + " " + arguments +
                       " > stdout 2> stderr");
    return {status, readBytes(folder / "stdout"), readBytes(folder / "stderr")};
}

// The text of one page of the PDF as pdftotext reads it, every run of blanks and line ends
// made one blank: where a line of the checks is broken, or how wide the gaps are between
// columns, is for the eye.
std::string pageText(const TempFolder& folder, const std::string& pdf, int page) {
    // Each call writes out.pdf and page.txt anew, so one folder serves for reading several pages,
    // and several PDFs, one after the other.
    writeBytes(folder / "out.pdf", pdf);
    std::string n = std::to_string(page);
    // The same number as first and last page limits pdftotext to that one page, so a text found
    // can be credited to it and not to its neighbours.
    shell(std::string(PDFTOTEXT) + " -layout -f " + n + " -l " + n + " " +
          (folder / "out.pdf").string() + " " + (folder / "page.txt").string());
    std::string text;
    // A blank is added only after a character that is not one: "KACY   SBJ\n\n" becomes "KACY SBJ
    // ". Blanks at the start vanish, because the text is still empty there, and a run at the end
    // leaves a single blank. Expected texts must therefore be written with single blanks, even
    // where the page breaks the line.
    for (char ch : readBytes(folder / "page.txt")) {
        bool blank = ch == ' ' || ch == '\n' || ch == '\f';
        if (!blank)
            text += ch;
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
    return text;
}

// Reads the count from the "Pages:" line that pdfinfo prints. The 6 skips the length of that
// label; atoi then passes over the padding and stops at the line end. Without such a line, as when
// the bytes are no PDF, the result is -1, which no expected count equals.
int pageCount(const TempFolder& folder, const std::string& pdf) {
    writeBytes(folder / "count.pdf", pdf);
    shell(std::string(PDFINFO) + " " + (folder / "count.pdf").string() + " > " +
          (folder / "info.txt").string());
    std::string info = readBytes(folder / "info.txt");
    std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// An empty part is found in every text, so callers must treat an empty expectation apart.
bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// One print-out fixture and what its map page must and must not say. The parts are compared with
// the text from pageText(), so they hold single blanks and may run across line ends of the page.
struct MapCase {
    const char* name;
    const char* fixture;
    std::vector<std::string> shown;  // on the map page
    std::vector<std::string> absent; // not on it
};

class MapPageOf : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapPageOf, ShowsTheRouteAndTheChecks) {
    const MapCase& c = GetParam();
    TempFolder folder;
    writeBytes(folder / "LPT1", fixture(c.fixture));
    PrintRun run = runPrint(folder, "--map LPT1");
    // The status is asserted before the PDF is read: after a refused run standard output holds no
    // pages, and the program's own message tells more than a failed page count.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The fixture fills one page and its map another, which makes the map page 2.
    ASSERT_EQ(pageCount(folder, run.out), 2);
    std::string map = pageText(folder, run.out, 2);
    for (const std::string& part : c.shown)
        EXPECT_TRUE(holds(map, part)) << "\"" << part << "\" not in\n" << map;
    for (const std::string& part : c.absent)
        EXPECT_FALSE(holds(map, part)) << "\"" << part << "\" in\n" << map;
}

// The expected numbers can be worked out by hand. Reserves are the hourly burn times a half and
// three quarters: 8.4 gal gives 4.2 and 6.3, and 50 lb gives 25 and 37.5, shown as 38. The
// altitudes proposed follow the hemispheric rule for VFR cruising: course 313 lies in the western
// half and takes even thousands plus 500, so 2500 or 4500; course 170 lies in the eastern half and
// takes odd ones, 5500 or 7500.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, MapPageOf,
    ::testing::Values(
        MapCase{"latLonPrinted",
                "east",
                {"FLIGHT PLAN MAP", "KACY to KALB", "KACY", "SBJ", "SAX", "KALB", "006\u00b0 68 NM",
                 "030\u00b0 31 NM", "030\u00b0 106 NM", "20 NM",
                 "Positions from the LAT/LON column of the print-out",
                 "cruise burn of 8.4 gal/h: 30 min (day VFR) 4.2 gal, 45 min (night VFR) 6.3 gal",
                 "KALB 36.8 ok", "KACY-SBJ 006 ok", "SAX-KALB 030 ok",
                 "Legs longer than 100 NM: SAX-KALB 106 NM.",
                 // The age of drive B:'s data, the data supplied with the suite.
                 "Navigation data of drive B: on ", " (today): data cycle 2013.10, ",
                 "These are the data of the 2013.10 cycle that come with the suite, not for "
                 "navigation: replace them with current data before planning a flight.",
                 "The data are older than a year (data cycle 2013.10)"},
                {"NOT PLACED", "WRONG", "FUEL EXHAUSTED"}},
        // No LAT/LON/VAR column: both fixes come from drive B:. 5 NM apart, in pounds.
        MapCase{"placedThroughTheDataFiles",
                "close",
                {"CKZ to KUKT", "CKZ", "KUKT", "313\u00b0 5 NM", "Positions from the data files",
                 "cruise burn of 50 lb/h: 30 min (day VFR) 25 lb, 45 min (night VFR) 38 lb",
                 "CKZ 318 ok", "KUKT 306 ok", "CKZ-KUKT 313 WRONG: 2500 or 4500",
                 "Legs longer than 100 NM: none."},
                {"NOT PLACED"}},
        MapCase{"acrossTheCountry",
                "across",
                {"KSEA to KJFK", "KSEA", "KDEN", "KJFK", "117\u00b0 346 NM", "105\u00b0 368 NM",
                 "KSLC 8.0 ok", "KDEN -16.1 FUEL EXHAUSTED", "KJFK -115.7 FUEL EXHAUSTED",
                 "KSEA-KBOI 117 ok", "KDEN-KOMA 071 ok", "KSLC-KDEN 088 ok", "KSEA-KBOI 346 NM"},
                {"NOT PLACED"}},
        MapCase{"twentyFixes",
                "twenty",
                {"KBOS to KDCA", "KBOS", "GON", "HVN", "KDCA", "220\u00b0 43 NM", "264\u00b0 74 NM",
                 "KBOS-PVD 220 ok", "PVD-PUT 321 ok", "CMK-DPK 170 WRONG: 5500 or 7500",
                 "DPK-CRI 261 ok", "Legs longer than 100 NM: none."},
                {"NOT PLACED", "below 30 min"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapPages, EachFollowsThePageWhereItsPrintOutEnds) {
    TempFolder folder;
    // Page 1 the first plan, its map; page 2 the blank forms; page 3 the second plan, its map.
    writeBytes(folder / "LPT1", fixture("east") + "\f" + sample::formPage() + fixture("close"));
    PrintRun run = runPrint(folder, "--map LPT1");
    ASSERT_EQ(run.status, 0) << run.err;
    // Two plans with a map each and one page of forms: 2 + 2 + 1.
    ASSERT_EQ(pageCount(folder, run.out), 5);
    EXPECT_TRUE(holds(pageText(folder, run.out, 1), "KACY to KALB"));
    EXPECT_TRUE(holds(pageText(folder, run.out, 2), "FLIGHT PLAN MAP SAMPLE.APL KACY to KALB"));
    // The forms stand on page 3, which shows that the first map was put in before them and not
    // gathered with the other at the end of the document.
    EXPECT_TRUE(holds(pageText(folder, run.out, 3), "Airplane:"));
    EXPECT_TRUE(holds(pageText(folder, run.out, 4), "CKZ to KUKT"));
    EXPECT_TRUE(holds(pageText(folder, run.out, 5), "FLIGHT PLAN MAP SAMPLE.APL CKZ to KUKT"));
}

// With --last or --split each plan comes out on its own, followed by its own map page.
TEST(MapPages, FollowTheirPlanAloneWithLastAndSplit) {
    TempFolder folder;
    writeBytes(folder / "LPT1", fixture("east") + fixture("close"));
    PrintRun run = runPrint(folder, "--map --last LPT1");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(pageCount(folder, run.out), 2);
    EXPECT_TRUE(holds(pageText(folder, run.out, 1), "CKZ to KUKT"));
    // Two pages alone would not prove which plan was kept, so the first plan's departure must not
    // be there either.
    EXPECT_FALSE(holds(pageText(folder, run.out, 1), "KACY"));
    EXPECT_TRUE(holds(pageText(folder, run.out, 2), "FLIGHT PLAN MAP SAMPLE.APL CKZ to KUKT"));

    // The program replaces %d by the number of the plan, counted from 1. The name is relative, so
    // the files land in the folder where runPrint() starts the program, and standard output is not
    // looked at.
    run = runPrint(folder, "--map --split -o plan-%d.pdf LPT1");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string first = readBytes(folder / "plan-1.pdf");
    const std::string second = readBytes(folder / "plan-2.pdf");
    ASSERT_EQ(pageCount(folder, first), 2);
    ASSERT_EQ(pageCount(folder, second), 2);
    EXPECT_TRUE(holds(pageText(folder, first, 2), "FLIGHT PLAN MAP SAMPLE.APL KACY to KALB"));
    EXPECT_TRUE(holds(pageText(folder, second, 2), "FLIGHT PLAN MAP SAMPLE.APL CKZ to KUKT"));
}

// Runways and frequencies of the airports of the fixtures, made up for the tests.
std::string airportDetails() {
    // Read from the source tree. A test then writes it as AIRPORTS.INF where the program is to
    // find it: into the current folder, or into drive B: of an Installation.
    return readBytes(std::string(CMAKE_CURRENT_SOURCE_DIR) + "/fixtures/AIRPORTS.INF");
}

// An empty airportsInf means that no file is written at all, so a file of length zero cannot be
// expressed as a case here. A warning is only a part of standard error, while an empty one demands
// that standard error be empty.
struct AirportsCase {
    const char* name;
    const char* fixture;
    std::string airportsInf; // of the current folder; empty for none
    std::vector<std::string> shown;
    std::vector<std::string> absent;
    const char* warning; // on standard error; empty for none
};

class AirportsOnTheMapPage : public ::testing::TestWithParam<AirportsCase> {};

TEST_P(AirportsOnTheMapPage, ListTheirRunwaysAndFrequencies) {
    const AirportsCase& c = GetParam();
    TempFolder folder;
    writeBytes(folder / "LPT1", fixture(c.fixture));
    if (!c.airportsInf.empty()) writeBytes(folder / "AIRPORTS.INF", c.airportsInf);
    PrintRun run = runPrint(folder, "--map LPT1");
    // Airport details are an extra to the map: without the file, or with a damaged one, the run
    // must still succeed and print both pages.
    ASSERT_EQ(run.status, 0) << run.err;
    // An empty warning needs a branch of its own, since holds() finds the empty string in any text
    // and would let an unexpected message pass.
    if (*c.warning == 0) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_TRUE(holds(run.err, c.warning)) << run.err;
    }
    // No case here may spill onto a third page. With twenty fixes that holds because the navaids
    // en route take no room in the list of airports.
    ASSERT_EQ(pageCount(folder, run.out), 2);
    std::string map = pageText(folder, run.out, 2);
    for (const std::string& part : c.shown)
        EXPECT_TRUE(holds(map, part)) << "\"" << part << "\" not in\n" << map;
    for (const std::string& part : c.absent)
        EXPECT_FALSE(holds(map, part)) << "\"" << part << "\" in\n" << map;
}

// Navaids get no entry, even at the start of a route: the plan from CKZ lists only KUKT. An
// airport that the file does not know keeps its line and says so, as KDCA does. The damaged file
// has ACY after BOS, which breaks the order of its lines; the reason must appear both on the page
// and on standard error. That warning begins at the slash because the folder before it differs
// from run to run.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, AirportsOnTheMapPage,
    ::testing::Values(
        AirportsCase{
            "departureAndDestination",
            "east",
            airportDetails(),
            {"AIRPORTS runways and frequencies from AIRPORTS.INF of the current folder",
             "KACY departure: TESTVILLE ATLANTIC FIELD", "RWY 13/31 10000 x 150 ft ASPH-G lighted",
             "RWY 04/22 6144 x 150 ft ASPH lighted", "TWR 120.300 GND 121.900 ATIS 108.600",
             "also APP, DEP: corvella-navdata info KACY",
             "KALB destination: TESTVILLE ALBANY FIELD", "RWY H1 60 x 60 ft CONC not lighted",
             "TWR 119.500, 118.050 GND 121.700 ATIS 120.650", "UNICOM 122.950"},
            // Not the private strip of the same identifier, nor the navaids.
            {"PRIVATE STRIP", "122.700", "SBJ departure", "SAX en route", "is missing"},
            ""},
        AirportsCase{"withoutTheFile",
                     "east",
                     "",
                     {"AIRPORTS AIRPORTS.INF is in neither the current folder nor on drive B:",
                      "No runways or frequencies: AIRPORTS.INF is missing. Get it with "
                      "corvella-navdata update --ourairports OURAIRPORTS-FOLDER"},
                     {"RWY", "departure:", "destination:"},
                     ""},
        // Placed through the data files of drive B:; its departure is a VOR.
        AirportsCase{"aNavaidAtTheStart",
                     "close",
                     airportDetails(),
                     {"KUKT destination: TESTVILLE QUAKERTOWN FIELD",
                      "RWY 11/29 3200 x ? ft ASPH lighted",
                      "RWY 17/35 length not known TURF/GRS not lighted",
                      "CTAF 122.725 UNICOM 122.725", "also AWOS: corvella-navdata info KUKT"},
                     {"CKZ departure", "KUKT departure"},
                     ""},
        // Twenty fixes, the airports at the ends only; the destination has no details.
        AirportsCase{"navaidsEnRoute",
                     "twenty",
                     airportDetails(),
                     {"KBOS departure: GENERAL EDWARD LAWRENCE LOGAN INTERNATIONAL",
                      "RWY 04L/22R 7861 x 150 ft ASPH-CONC lighted", "TWR 128.800 ATIS 135.000",
                      "KDCA destination: not in AIRPORTS.INF"},
                     {"en route:", "next page"},
                     ""},
        AirportsCase{
            "aDamagedFile",
            "east",
            "Corvella airport details, layout 1\r\nA|BOS|1|KBOS|B\r\nA|ACY|1|KACY|A\r\n",
            {"AIRPORTS AIRPORTS.INF of the current folder cannot be used",
             "No runways or frequencies: AIRPORTS.INF of the current folder cannot be "
             "used (AIRPORTS.INF: line \"A|ACY|1|KACY|A\" is out of order)."},
            {"RWY", "departure:"},
            "/AIRPORTS.INF cannot be used: AIRPORTS.INF: line \"A|ACY|1|KACY|A\" is out of "
            "order\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Six airports en route are more than the map page's box holds: they go on a page of their own
// after the map page, before the pages of the next print-out.
TEST(AirportsEnRoute, FollowTheMapPageWhenItCannotHoldThem) {
    TempFolder folder;
    writeBytes(folder / "LPT1", fixture("across") + "\f" + fixture("east"));
    writeBytes(folder / "AIRPORTS.INF", airportDetails());
    PrintRun run = runPrint(folder, "--map LPT1");
    ASSERT_EQ(run.status, 0) << run.err;
    // The first plan takes three pages, the print-out, its map and its airports en route; the
    // second takes two.
    ASSERT_EQ(pageCount(folder, run.out), 5);
    EXPECT_TRUE(holds(pageText(folder, run.out, 1), "KSEA to KJFK"));
    std::string map = pageText(folder, run.out, 2);
    EXPECT_TRUE(holds(map, "FLIGHT PLAN MAP SAMPLE.APL KSEA to KJFK")) << map;
    EXPECT_TRUE(holds(map, "KSEA departure: TESTVILLE SEATTLE FIELD")) << map;
    EXPECT_TRUE(holds(map, "KJFK destination: TESTVILLE KENNEDY FIELD")) << map;
    EXPECT_TRUE(holds(map, "The 6 airports en route follow on the next page.")) << map;
    // The map page must hold all of the airports en route or none, so that no part of the list
    // stands there beside the note about the next page.
    EXPECT_FALSE(holds(map, "en route:")) << map;

    std::string enRoute = pageText(folder, run.out, 3);
    EXPECT_TRUE(holds(enRoute, "AIRPORTS EN ROUTE SAMPLE.APL KSEA to KJFK")) << enRoute;
    EXPECT_TRUE(holds(enRoute, "AIRPORTS runways and frequencies from AIRPORTS.INF of the current "
                               "folder"))
        << enRoute;
    // Each search starts where the last airport was found, so the names must come in the order of
    // the route. An airport that is not found leaves the position as it was, and those after it
    // are still checked against the last good place.
    std::size_t at = 0;
    for (const char* airport :
         {"KBOI en route: TESTVILLE BOISE FIELD", "KSLC en route: TESTVILLE SALT LAKE FIELD",
          "KDEN en route: TESTVILLE DENVER FIELD", "KOMA en route: TESTVILLE OMAHA FIELD",
          "KORD en route: TESTVILLE CHICAGO FIELD", "KCLE en route: TESTVILLE CLEVELAND FIELD"}) {
        std::size_t found = enRoute.find(airport, at);
        EXPECT_NE(found, std::string::npos) << airport << " not in its place in\n" << enRoute;
        if (found != std::string::npos) at = found;
    }
    EXPECT_TRUE(holds(enRoute, "RWY 10C/28C 10801 x 200 ft CONC lighted")) << enRoute;
    // The departure and the destination stay on the map page and are not repeated here.
    EXPECT_FALSE(holds(enRoute, "departure:")) << enRoute;
    EXPECT_FALSE(holds(enRoute, "destination:")) << enRoute;

    EXPECT_TRUE(holds(pageText(folder, run.out, 4), "KACY to KALB"));
    EXPECT_TRUE(holds(pageText(folder, run.out, 5), "FLIGHT PLAN MAP SAMPLE.APL KACY to KALB"));
}

// An installation of its own, whose drive B: holds the airport details and current data: drive
// B: is found from the program's place, so its prefix holds a copy of corvella-print in bin/ and
// of the supplied data in share/corvella.
struct Installation {
    TempFolder prefix;
    std::filesystem::path share() const { return prefix / "share/corvella"; }
    std::filesystem::path program() const { return prefix / "bin/corvella-print"; }

    Installation() {
        // Both folders are made first, because copy_file does not create the folder it copies
        // into.
        std::filesystem::create_directories(prefix / "bin");
        std::filesystem::create_directories(share());
        std::filesystem::copy_file(CORVELLA_PRINT, program());
        // Recursive, to take in subfolders as well. Without an overwrite option the copy throws on
        // a file that is already there, so tests put their own files into share() only after
        // construction.
        std::filesystem::copy(CORVELLA_SHARE_DIR, share(),
                              std::filesystem::copy_options::recursive);
    }
};

// The text in absent must not be empty: holds() would find it on every page and the case would
// fail.
struct DataDayCase {
    const char* name;
    const char* flightDate;
    std::string dataLine;
    const char* absent;
};

class DriveBOfAnInstallation : public ::testing::TestWithParam<DataDayCase> {};

TEST_P(DriveBOfAnInstallation, GivesTheAirportDetailsAndTheAgeOfItsData) {
    const DataDayCase& c = GetParam();
    Installation installation;
    // The folder the program is started in gets no AIRPORTS.INF, so the details can come only from
    // drive B: of this installation.
    writeBytes(installation.share() / "AIRPORTS.INF", airportDetails());
    // Takes the place of any NAVDATA.TXT copied from the supplied data. The two sources carry
    // dates of their own, so the page has to give an age for each.
    writeBytes(installation.share() / "NAVDATA.TXT",
               "Corvella navigation data, layout 1\r\n"
               "Source: FAA NASR 28-day subscription, CSV edition\r\n"
               "Source: OurAirports data files\r\n"
               "NASR effective: 2026-08-06\r\n"
               "OurAirports downloaded: 2026-08-10\r\n"
               "Built: 2026-08-12\r\n"
               "Magnetic model: WMM2025 for 2027.0\r\n"
               "File: NAVAIDS.DAT, 1534 navaids, 32970 bytes, CRC-32 0a1b2c3d\r\n");
    TempFolder folder;
    writeBytes(folder / "LPT1", fixture("east"));
    // Not through runPrint(), which starts the program of the build tree; that one would find the
    // build tree's drive B: and not this installation's.
    int status = shell("cd " + folder.path().string() + " && " + installation.program().string() +
                       " --map --flight-date=" + c.flightDate + " LPT1 > out.pdf 2> stderr");
    ASSERT_EQ(status, 0) << readBytes(folder / "stderr");
    EXPECT_EQ(readBytes(folder / "stderr"), "");
    // The PDF is read into memory before pageText() writes it back under the same name, out.pdf.
    std::string map = pageText(folder, readBytes(folder / "out.pdf"), 2);
    EXPECT_TRUE(holds(map, "AIRPORTS runways and frequencies from AIRPORTS.INF of drive B:"))
        << map;
    EXPECT_TRUE(holds(map, "KACY departure: TESTVILLE ATLANTIC FIELD")) << map;
    EXPECT_TRUE(holds(map, c.dataLine)) << map;
    EXPECT_FALSE(holds(map, c.absent)) << map;
}

// A cycle lasts 28 days, so the one effective 2026-08-06 is replaced on 2026-09-03. On 2026-08-20
// it is 14 days old and in force; on 2026-09-10 it is 35 days old and expired. On 2027-08-11 the
// ages are 370 and 366 days, both more than a year, which adds the last warning. The absent texts
// make sure that the wordings exclude each other, and that a given flight date is not called
// today.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriveBOfAnInstallation,
    ::testing::Values(
        DataDayCase{"inForce", "2026-08-20",
                    "Navigation data of drive B: on 2026-08-20 (the day of the flight): NASR cycle "
                    "effective 2026-08-06, 14 days old, replaced on 2026-09-03; OurAirports of "
                    "2026-08-10, 10 days old.",
                    "expired"},
        DataDayCase{
            "expired", "2026-09-10",
            "Navigation data of drive B: on 2026-09-10 (the day of the flight): NASR cycle "
            "effective 2026-08-06, 35 days old; OurAirports of 2026-08-10, 31 days old. The "
            "NASR cycle effective 2026-08-06 expired on 2026-09-03: install the current "
            "cycle before planning a flight.",
            "replaced on"},
        DataDayCase{"aYearOn", "2027-08-11",
                    "NASR cycle effective 2026-08-06, 370 days old; OurAirports of 2026-08-10, 366 "
                    "days old. The NASR cycle effective 2026-08-06 expired on 2026-09-03: install "
                    "the current cycle before planning a flight. The data are older than a year "
                    "(from 2026-08-06): facilities and frequencies have changed since.",
                    "(today)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The waypoint as the user fixture's plan was made with it. Latitude 39.400 stands for 39 degrees
// 40.0 minutes, in the notation that degreesOf() reads. The frequency 122.8 and the elevation 100
// count too when the program decides whether this is the same FARM.
const std::string farmLine = "\"FARM \",\"39.400\",\" 74.300\",\" 12\",\"122.8\",\" 100\"\r\n";

// The text in why is looked for only when placed is false, so it stays empty for the case that
// succeeds.
struct UserWaypointCase {
    const char* name;
    std::string yourData; // YOURDATA.DAT of the folder; empty for none
    bool placed;
    const char* why;
};

class UserWaypoint : public ::testing::TestWithParam<UserWaypointCase> {};

// The user's waypoint of the plan is known only to the YOURDATA.DAT of the folder the plan was
// made in; without it, or with another FARM there, it cannot be placed and no leg reaches it.
TEST_P(UserWaypoint, PlacedOnlyWhereTheFolderKnowsIt) {
    const UserWaypointCase& c = GetParam();
    TempFolder folder;
    writeBytes(folder / "LPT1", fixture("user"));
    if (!c.yourData.empty()) writeBytes(folder / "YOURDATA.DAT", c.yourData);
    PrintRun run = runPrint(folder, "--map LPT1");
    // A fix without a position does not make --map fail: the map is drawn without it and the
    // status stays 0. With --gpx the same plan is refused, as the refusals at the end check.
    ASSERT_EQ(run.status, 0) << run.err;
    std::string map = pageText(folder, run.out, 2);
    EXPECT_TRUE(holds(map, "KACY")) << map;
    EXPECT_TRUE(holds(map, "SBJ")) << map;
    // Comparing with placed checks both directions at once: the legs to and from FARM must be
    // there when it is placed and must be gone when it is not.
    EXPECT_EQ(holds(map, "028\u00b0 13 NM"), c.placed) << map;
    EXPECT_EQ(holds(map, "001\u00b0 56 NM"), c.placed) << map;
    EXPECT_EQ(holds(map, "NOT PLACED, no line drawn to it: FARM"), !c.placed) << map;
    if (!c.placed) {
        EXPECT_TRUE(holds(
            run.err, "corvella-print: the FLIGHT PLAN at line 1: FARM is not placed on its map: "))
            << run.err;
        // The reason has to reach both the user at the terminal and the reader of the printed
        // page.
        EXPECT_TRUE(holds(run.err, c.why)) << run.err;
        EXPECT_TRUE(holds(map, c.why)) << map;
    } else {
        EXPECT_EQ(run.err, "");
    }
}

// KACY lies at 39 degrees 27.5 minutes north. FARM at 39.400 is 12.5 minutes farther north, which
// fits the printed leg of 13 NM; at 39.500 it is 22.5 minutes, and no leg of 13 NM can reach it.
// The last case has the right place but frequency 123.0 in place of 122.8: agreeing with the leg
// is not enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserWaypoint,
    ::testing::Values(
        UserWaypointCase{"known", farmLine, true, ""},
        UserWaypointCase{"unknown", "", false, "no LAT/LON printed, and no data file knows FARM"},
        UserWaypointCase{"elsewhere",
                         "\"FARM \",\"39.500\",\" 74.300\",\" 12\",\"122.8\",\" 100\"\r\n", false,
                         "the data files place it off the printed leg KACY-FARM 028 13 NM"},
        UserWaypointCase{"anotherFacility",
                         "\"FARM \",\"39.400\",\" 74.300\",\" 12\",\"123.0\",\" 100\"\r\n", false,
                         "the data files hold another FARM (frequency 123.0, elevation 100)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A GPX file read back by gpsbabel as comma-separated lines of its route points.
std::vector<std::vector<std::string>> routePoints(const TempFolder& folder,
                                                  const std::string& gpx) {
    writeBytes(folder / "plan.gpx", gpx);
    // The option -r makes gpsbabel take routes, so the rows are the points of the file's routes.
    // Their columns are a number, latitude, longitude, name and description, which the tests use
    // by index 1 to 4.
    shell(std::string(GPSBABEL) + " -r -i gpx -f " + (folder / "plan.gpx").string() +
          " -o unicsv -F " + (folder / "plan.csv").string());
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(readBytes(folder / "plan.csv"));
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        // getline removes only the line feed, so a carriage return would otherwise stick to the
        // last field, the description.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::string field;
        // Inside quotes a comma belongs to the field, and the quotes themselves are dropped:
        // "airport, elevation 75 ft" stays one field. Split at its comma, it would give six fields
        // where expectEastRoute() asks for five.
        bool quoted = false;
        for (char ch : line) {
            if (ch == '"')
                quoted = !quoted;
            else if (ch == ',' && !quoted)
                fields.push_back(std::exchange(field, ""));
            else
                field += ch;
        }
        // No comma follows the last field, so it is added after the loop.
        fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// Degrees from a printed DD.MMd text: 39.275 is 39 degrees 27.5 minutes.
double degreesOf(const std::string& text) {
    // 39.275 splits into 39 and 0.275; times 100 that is 27.5 minutes, and divided by 60 it gives
    // 39.45833 degrees. The text must carry no sign, since floor would take a negative value to
    // the next lower whole degree.
    double value = std::stod(text);
    double whole = std::floor(value);
    return whole + (value - whole) * 100 / 60;
}

// The fixes of the east fixture as its LAT/LON/VAR column prints them.
struct PrintedPoint {
    // The longitude is west and without a sign, as printed; the description is the one expected in
    // the GPX file.
    const char* name;
    const char* lat;
    const char* lon;
    const char* desc;
};
const PrintedPoint eastFixes[] = {{"KACY", "39.275", "074.346", "airport, elevation 75 ft"},
                                  {"SBJ", "40.350", "074.445", "VOR 112.9"},
                                  {"SAX", "41.041", "074.323", "VOR 115.7"},
                                  {"KALB", "42.449", "073.481", "airport, elevation 285 ft"}};

// The assertions on sizes come before the indexing they protect. They leave only this function
// when they fail, not the test that called it, so a test should call it last.
void expectEastRoute(const std::vector<std::vector<std::string>>& rows) {
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(rows[i].size(), 5u);
        // The last printed digit is a tenth of a minute, about 0.0017 degrees. The tolerance is
        // far below that, so a point off by one digit fails while rounding in the files passes.
        EXPECT_NEAR(std::stod(rows[i][1]), degreesOf(eastFixes[i].lat), 2e-5) << i;
        // GPX counts west longitudes as negative, so the printed value changes its sign.
        EXPECT_NEAR(std::stod(rows[i][2]), -degreesOf(eastFixes[i].lon), 2e-5) << i;
        EXPECT_EQ(rows[i][3], eastFixes[i].name);
        EXPECT_EQ(rows[i][4], eastFixes[i].desc);
    }
}

TEST(Gpx, TheLastPlanReadBackAsPrinted) {
    TempFolder folder;
    // The plan wanted stands last. Taking the first plan, or both, would give two or six rows
    // where four are expected.
    writeBytes(folder / "LPT1", fixture("close") + fixture("east"));
    PrintRun run = runPrint(folder, "--gpx LPT1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expectEastRoute(routePoints(folder, run.out));
}

TEST(Gpx, EveryPlanWithAll) {
    TempFolder folder;
    writeBytes(folder / "LPT1", fixture("close") + fixture("east"));
    PrintRun run = runPrint(folder, "--gpx --all LPT1");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> rows = routePoints(folder, run.out);
    // Two fixes of the first plan and four of the second, in the order of the input; gpsbabel
    // lists the points of both routes one after the other.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0][3], "CKZ");
    EXPECT_EQ(rows[0][4], "VOR 108.85, elevation 567 ft");
    EXPECT_EQ(rows[1][3], "KUKT");
    EXPECT_EQ(rows[1][4], "airport, elevation 524 ft");
    // The first two rows belong to the other plan and are left off.
    expectEastRoute({rows.begin() + 2, rows.end()});
}

// A saved route file, its identifiers looked up in drive B: as the planner looks them up,
// gives the route the planner printed.
TEST(Gpx, OfARouteFile) {
    TempFolder folder;
    writeBytes(folder / "EAST.RTE", "KACY\r\nSBJ\r\nSAX\r\nKALB\r\n");
    PrintRun run = runPrint(folder, "--gpx EAST.RTE");
    ASSERT_EQ(run.status, 0) << run.err;
    // The same expectations as for the print-out, descriptions included: names alone must lead to
    // the positions, frequencies and elevations that the planner printed.
    expectEastRoute(routePoints(folder, run.out));
}

TEST(Gpx, WellFormedInTheGpx11Namespace) {
    TempFolder folder;
    writeBytes(folder / "LPT1", fixture("east"));
    PrintRun run = runPrint(folder, "--gpx LPT1");
    ASSERT_EQ(run.status, 0) << run.err;
    writeBytes(folder / "plan.gpx", run.out);
    // Unprefixed names in XPath match only elements without a namespace, so the elements are
    // chosen by local name and the namespace is tested apart. The result joins the version
    // attribute, a blank and the number of route points.
    std::string xpath = std::string(XMLLINT) +
                        " --xpath \"concat(/*[local-name()='gpx' and "
                        "namespace-uri()='http://www.topografix.com/GPX/1/1']/@version, ' ', "
                        "count(//*[local-name()='rte']/*[local-name()='rtept' and "
                        "namespace-uri()='http://www.topografix.com/GPX/1/1']))\" " +
                        (folder / "plan.gpx").string() + " > " + (folder / "xpath.txt").string();
    // xmllint ends with a status other than 0 when the file is not well-formed XML, so this line
    // is the check for that.
    ASSERT_EQ(shell(xpath), 0);
    // With another namespace on the root element the version would come out empty, and on the
    // points the count would be 0.
    EXPECT_EQ(readBytes(folder / "xpath.txt"), "1.1 4\n");
}

// The input is named in arguments; lpt1 stays empty in the cases that read a route file. The
// message is a part of standard error, not the whole of it.
struct Refusal {
    const char* name;
    const char* arguments;
    std::string lpt1;
    const char* message;
};

class RefusedWithNothingOnStandardOutput : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedWithNothingOnStandardOutput, AndAMessage) {
    const Refusal& c = GetParam();
    TempFolder folder;
    writeBytes(folder / "LPT1", c.lpt1);
    // Both route files are written for every case, and the arguments choose which input is read.
    // In UNKNOWN.RTE the ends are known airports, so only the middle identifier can be the reason
    // for the refusal.
    writeBytes(folder / "UNKNOWN.RTE", "KACY\r\nQQQQ9\r\nKALB\r\n");
    writeBytes(folder / "SHORT.RTE", "KACY\r\n");
    PrintRun run = runPrint(folder, c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(holds(run.err, c.message)) << run.err;
    // Standard output is usually redirected to a file, so a refusal must not leave the beginning
    // of a document there.
    EXPECT_EQ(run.out, "");
}

// Ends the print-out just before the first " SAX", in the middle of the plan. The fixture must
// contain that text: otherwise find gives npos, substr returns the whole plan, and nothing is
// damaged.
std::string cutPrintOut() {
    std::string east = fixture("east");
    return east.substr(0, east.find(" SAX"));
}

// Forms alone are a valid print-out but give neither a map nor a route. A GPX route is refused as
// a whole when one fix has no position, so that no route with a gap is handed on, and also when it
// has fewer than two waypoints.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWithNothingOnStandardOutput,
    ::testing::Values(
        Refusal{"mapWithoutFlightPlan", "--map LPT1", sample::formPage(),
                "corvella-print: LPT1: the input holds no FLIGHT PLAN print-out"},
        Refusal{"gpxWithoutFlightPlan", "--gpx LPT1", sample::formPage(),
                "corvella-print: LPT1 holds no FLIGHT PLAN print-out"},
        Refusal{"mapOfADamagedPrintOut", "--map LPT1", cutPrintOut(),
                "corvella-print: LPT1: the FLIGHT PLAN print-out at line 1 of the input is "
                "damaged: line 9 is missing"},
        Refusal{"gpxOfADamagedPrintOut", "--gpx LPT1", cutPrintOut(),
                "the FLIGHT PLAN print-out at line 1 of the input is damaged"},
        Refusal{"gpxOfAFixThatCannotBePlaced", "--gpx LPT1", fixture("user"),
                "corvella-print: the FLIGHT PLAN at line 1: FARM cannot be placed: no LAT/LON "
                "printed, and no data file knows FARM"},
        Refusal{"gpxOfAnUnknownIdentifier", "--gpx UNKNOWN.RTE", "",
                "corvella-print: UNKNOWN.RTE: QQQQ9 is in none of the data files"},
        Refusal{"gpxOfARouteOfOneWaypoint", "--gpx SHORT.RTE", "",
                "corvella-print: SHORT.RTE holds fewer than two waypoints"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace print
