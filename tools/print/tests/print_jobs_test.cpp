#include "print_jobs.h"
#include "print_model.h"
#include "text_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace print {
namespace {

std::string padTo(std::string line, std::size_t column) {
    line.resize(std::max(line.size(), column - 1), ' ');
    return line;
}

std::string emptyLines(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += "\r\n";
    return out;
}

// The print-outs as the programs send them (shortened where only their ends matter).
std::string flightPlan(const std::string& from, const std::string& to) {
    std::string title = padTo(padTo("  SAMPLE.APL", 29) + "*** FLIGHT PLAN ***", 67);
    return title + from + " to " + to + "\r\n\r\n" +
           " FIX  FREQ   MC  DIST ETE  ETA/ATA  USED  FOB  GS  WIND WCA\r\n\r\n" + " " + from +
           " -----               OFF______       53.0     00000\r\n\r\n" + " " + to +
           " -----  117  48  :24 ____/____  2.8  42.4 118 00000+00\r\n" +
           "  TOTALS==>      126 1:07           10.6  42.4 113 <--average GS\r\n" + " " +
           std::string(76, '_') + "\r\n" +
           "  RATEofDSCNT = 500      (Fpm)             BURN  DSCNT =  6.0/ 36  (Gph/Pph)\r\n" +
           emptyLines(7);
}

const std::string windTable = "\r\n        WIND  TABLE\r\n\r\n  IDENT  DIRECTION  VELOCITY\r\n"
                              "   ALB        270        15\r\n" +
                              emptyLines(6);
const std::string waypointList = " # IDENT   LAT    LON   VAR FREQ  ELEV\r\n"
                                 "  1 HOME   42.449  73.481 13 -----  285\r\n";
const std::string twoPageDocument = "  READ ME FIRST\r\n\r\n  text\r\n\f THE PRINTER\r\n  more\r\n";
const std::string twoFormPages = "\xda\xc4\xbf\r\n\xc0\xc4\xd9\r\n\r\n\r\n\xda\xc4\xbf\r\n\f"
                                 "\xda\xc4\xbf\r\n\xc0\xc4\xd9\r\n\r\n\r\n\xda\xc4\xbf\r\n\f";
const std::string condensedOn = "\x1b\x0f", normalOn = "\x1b@";
const std::string ejectOnFlightPlan = "\f\r\n", ejectOnMoreOptions = "\f";

struct Piece {
    std::string bytes;
    std::size_t job; // the print-out it belongs to
};

struct SplitCase {
    const char* name;
    std::vector<Piece> pieces;
    std::vector<PrintOutKind> kinds;
    std::vector<bool> startsCondensed;
};

using Kind = PrintOutKind;

const std::vector<SplitCase> splitCases = {
    {"two plans one after the other",
     {{flightPlan("KALB", "KBOS"), 0}, {flightPlan("KBOS", "KALB"), 1}},
     {Kind::flightPlan, Kind::flightPlan},
     {false, false}},
    {"an eject after a plan goes with that plan",
     {{flightPlan("KALB", "KBOS"), 0}, {ejectOnFlightPlan, 0}, {flightPlan("KBOS", "KALB"), 1}},
     {Kind::flightPlan, Kind::flightPlan},
     {false, false}},
    // The switch is sent without a line end: it stands on the title line of the next plan.
    {"a switch to condensed print before a plan begins that plan",
     {{flightPlan("KALB", "KBOS"), 0}, {condensedOn + flightPlan("KBOS", "KALB"), 1}},
     {Kind::flightPlan, Kind::flightPlan},
     {false, false}},
    {"condensed print lasts over print-outs until normal print",
     {{condensedOn + flightPlan("A", "B"), 0},
      {flightPlan("B", "C"), 1},
      {normalOn + flightPlan("C", "D"), 2},
      {flightPlan("D", "E"), 3}},
     {Kind::flightPlan, Kind::flightPlan, Kind::flightPlan, Kind::flightPlan},
     {false, true, true, false}},
    {"a wind table after a plan keeps its leading empty line",
     {{flightPlan("KALB", "KBOS"), 0}, {windTable, 1}},
     {Kind::flightPlan, Kind::windTable},
     {false, false}},
    {"an eject and a switch before a wind table begin the wind table",
     {{flightPlan("KALB", "KBOS"), 0}, {ejectOnMoreOptions + condensedOn + windTable, 1}},
     {Kind::flightPlan, Kind::windTable},
     {false, false}},
    {"a plan after a wind table",
     {{windTable, 0}, {flightPlan("KALB", "KBOS"), 1}},
     {Kind::windTable, Kind::flightPlan},
     {false, false}},
    {"a waypoint list and a plan, both ways round",
     {{waypointList, 0}, {flightPlan("KALB", "KBOS"), 1}, {waypointList, 2}, {waypointList, 3}},
     {Kind::waypointList, Kind::flightPlan, Kind::waypointList, Kind::waypointList},
     {false, false, false, false}},
    {"a document keeps its pages and ends before the plan after it",
     {{twoPageDocument, 0}, {flightPlan("KALB", "KBOS"), 1}},
     {Kind::other, Kind::flightPlan},
     {false, false}},
    {"a document after a plan begins after the plan's empty lines",
     {{flightPlan("KALB", "KBOS"), 0}, {twoPageDocument, 1}},
     {Kind::flightPlan, Kind::other},
     {false, false}},
    {"blank forms of two pages are one print-out",
     {{twoFormPages.substr(0, twoFormPages.size() - 1), 0},
      // The form feed of the last page stands on the line the next print-out begins.
      {"\f" + flightPlan("KALB", "KBOS"), 1}},
     {Kind::other, Kind::flightPlan},
     {false, false}},
    {"what prints nothing at the start goes with the first print-out",
     {{ejectOnFlightPlan + condensedOn, 0}, {flightPlan("KALB", "KBOS"), 0}},
     {Kind::flightPlan},
     {false}},
    {"control codes after the last print-out stay with it",
     {{flightPlan("KALB", "KBOS"), 0}, {normalOn + ejectOnFlightPlan, 0}},
     {Kind::flightPlan},
     {false}},
    {"five empty lines do not end a print-out",
     {{"  first\r\n" + emptyLines(5) + "  still the first\r\n", 0}},
     {Kind::other},
     {false}},
    {"an escape code takes a line feed with it: no empty line",
     {{"  first\r\n" + emptyLines(5) + "\x1b\n" + "  still the first\r\n", 0}},
     {Kind::other},
     {false}},
    {"a last line without its line end",
     {{flightPlan("KALB", "KBOS"), 0}, {"  unfinished", 1}},
     {Kind::flightPlan, Kind::other},
     {false, false}},
};

class SplitPrintJobs : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPrintJobs, TellsThePrintOutsApart) {
    const SplitCase& c = GetParam();
    std::string lpt1;
    std::vector<std::string> expected(c.kinds.size());
    for (const Piece& piece : c.pieces) {
        lpt1 += piece.bytes;
        expected.at(piece.job) += piece.bytes;
    }
    std::vector<PrintJob> jobs = splitPrintJobs(lpt1);
    ASSERT_EQ(jobs.size(), expected.size());
    std::size_t offset = 0;
    for (std::size_t n = 0; n < jobs.size(); ++n) {
        EXPECT_EQ(jobs[n].offset, offset) << "print-out " << n + 1;
        EXPECT_EQ(jobs[n].bytes, expected[n]) << "print-out " << n + 1;
        EXPECT_EQ(jobs[n].kind, c.kinds[n]) << "print-out " << n + 1;
        EXPECT_EQ(jobs[n].startsCondensed, c.startsCondensed[n]) << "print-out " << n + 1;
        offset += expected[n].size();
    }
}

INSTANTIATE_TEST_SUITE_P(PrintJobs, SplitPrintJobs, ::testing::ValuesIn(splitCases),
                         [](const auto& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

std::string sourceFile(const std::string& relative) {
    std::ifstream in(std::string(CORVELLA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The suite's own print-outs, as their tests keep them byte for byte: a FLIGHT PLAN and a page
// of blank forms, printed one after the other as a user would.
TEST(PrintJobs, TheSuitesOwnPrintOutsAreToldApart) {
    const std::string plan = sourceFile("corvella/tests/golden/flight_plan.prn");
    const std::string forms = sourceFile("blankform/tests/golden/graphics_page.prn");
    ASSERT_FALSE(plan.empty());
    ASSERT_EQ(forms.back(), '\f');
    const std::string lpt1 = plan + forms + forms + plan + condensedOn + plan + ejectOnFlightPlan;
    std::vector<PrintJob> jobs = splitPrintJobs(lpt1);
    ASSERT_EQ(jobs.size(), 4u);
    EXPECT_EQ(jobs[0].bytes, plan);
    // The form feed of the last form page stands on the title line of the plan after it.
    EXPECT_EQ(jobs[1].bytes, (forms + forms).substr(0, 2 * forms.size() - 1));
    EXPECT_EQ(jobs[2].bytes, "\f" + plan);
    EXPECT_EQ(jobs[3].bytes, condensedOn + plan + ejectOnFlightPlan);
    const std::vector<PrintOutKind> kinds = {Kind::flightPlan, Kind::other, Kind::flightPlan,
                                             Kind::flightPlan};
    const std::vector<std::size_t> pages = {1, 2, 1, 1};
    for (std::size_t n = 0; n < jobs.size(); ++n) {
        EXPECT_EQ(jobs[n].kind, kinds[n]) << "print-out " << n + 1;
        EXPECT_EQ(layOutPrintOut(standalonePrintOut(jobs[n])).size(), pages[n])
            << "print-out " << n + 1;
    }
}

// A document printed by readview or helpview, or MANUAL4 sent to the printer, is one print-out
// of all its pages, although the help names the FLIGHT PLAN in its own headings.
TEST(PrintJobs, TheSuppliedDocumentsAreOnePrintOutEach) {
    for (const char* name : {"data/README4.OVL", "data/HELP4.OVL", "data/MANUAL4"}) {
        const std::string document = sourceFile(name);
        ASSERT_FALSE(document.empty()) << name;
        const std::string lpt1 = document + flightPlan("KALB", "KBOS");
        std::vector<PrintJob> jobs = splitPrintJobs(lpt1);
        ASSERT_EQ(jobs.size(), 2u) << name;
        EXPECT_EQ(jobs[0].bytes, document) << name;
        EXPECT_EQ(jobs[1].kind, PrintOutKind::flightPlan) << name;
    }
}

TEST(PrintJobs, NothingPrintedIsNoPrintOut) {
    for (const std::string& bytes : {std::string(), emptyLines(9), ejectOnFlightPlan + condensedOn,
                                     std::string("   \xff\r\n\x07\x7f")})
        EXPECT_TRUE(splitPrintJobs(bytes).empty()) << bytes.size() << " bytes";
}

// The page that --last makes of the second of two plans: the plan alone, its title on the
// first line of the page, in the pitch it was printed in, although it began in the middle of
// the sheet after an eject.
TEST(PrintJobs, TheLastPlanStandsAloneOnOnePage) {
    std::string lpt1 = ejectOnFlightPlan + flightPlan("KALB", "KBOS") + condensedOn +
                       flightPlan("KBOS", "KALB") + ejectOnFlightPlan;
    std::vector<PrintJob> jobs = splitPrintJobs(lpt1);
    ASSERT_EQ(jobs.size(), 2u);
    std::vector<PrintedPage> pages = layOutPrintOut(standalonePrintOut(jobs.back()));
    ASSERT_EQ(pages.size(), 1u);
    const PrintedLine& title = pages[0].lines.at(0);
    ASSERT_FALSE(title.glyphs.empty());
    EXPECT_TRUE(title.glyphs[0].condensed);
    std::string text = pagesAsUtf8(pages);
    EXPECT_EQ(text.rfind("  SAMPLE.APL", 0), 0u) << text;
    EXPECT_NE(text.find("KBOS to KALB"), std::string::npos);
    EXPECT_EQ(text.find("KALB to KBOS"), std::string::npos);

    // The first plan begins after an eject at the top of LPT1: its form feed gives no blank
    // sheet, and its line end stays, as the paper had it.
    std::vector<PrintedPage> first = layOutPrintOut(standalonePrintOut(jobs.front()));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].lines.at(0).glyphs.empty());
    EXPECT_FALSE(first[0].lines.at(1).glyphs.empty());
}

TEST(PrintJobs, AFormFeedAfterTheFirstPrintedCharacterIsKept) {
    PrintJob job{0, twoPageDocument, false, PrintOutKind::other};
    EXPECT_EQ(standalonePrintOut(job), twoPageDocument);
    EXPECT_EQ(layOutPrintOut(standalonePrintOut(job)).size(), 2u);
    // An escape code's byte is the code's, not a form feed (ESC FF).
    PrintJob escaped{0, "\x1b\f\fx", false, PrintOutKind::other};
    EXPECT_EQ(standalonePrintOut(escaped), "\x1b\fx");
}

} // namespace
} // namespace print
