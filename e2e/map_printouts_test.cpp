// The FLIGHT PLAN print-outs that corvella-print's map and GPX tests read
// (tools/print/tests/fixtures/*.prn) are what the planner really prints: each is made again here
// by the built planner from the data supplied on drive B:, and must equal its stored copy byte
// for byte. When the planner or the data change, the new print-out is left in the test's
// folder as printed-NAME.prn to be looked at and stored in its place.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "e2e/corvella_fixture.h"

namespace e2e {
namespace {

struct PrintOutCase {
    const char* name; // of the stored copy, without .prn
    std::vector<std::string> route;
    const char* altitude;
    bool latLonOff;       // ^L on the PROGRAM CONTROL MENU first
    bool pounds;          // ^F on PRIMARY DEFAULTS first
    bool condensed;       // ^C at the prompt before <P>
    const char* yourData; // YOURDATA.DAT of the planner's folder, or nullptr
};

void PrintTo(const PrintOutCase& c, std::ostream* out) {
    *out << c.name;
}

std::string storedPrintOut(const std::string& name) {
    return sourceFile("tools/print/tests/fixtures/" + name + ".prn");
}

// Lets the planner go on past its stop after leg 9 (which the <RET> that ends the entry of
// twenty waypoints may already have answered) until the prompt shows.
testing::AssertionResult waitForPrompt(TerminalSession& session) {
    const std::string prompt = " <P>rint <O>ptions or <ESC>?";
    session.waitUntil([&] {
        return anyRowHolds(session, prompt) || anyRowHolds(session, "...any key to continue");
    });
    if (!anyRowHolds(session, prompt)) session.send(" ");
    if (!session.waitForText(prompt))
        return testing::AssertionFailure() << "no prompt:\n" << session.output();
    session.waitForQuiet();
    return testing::AssertionSuccess();
}

class MapPrintOut : public ::testing::TestWithParam<PrintOutCase> {};

TEST_P(MapPrintOut, IsWhatThePlannerPrints) {
    const PrintOutCase& c = GetParam();
    TemporaryFolder folder;
    copyDemoFiles(folder.path());
    if (c.yourData) writeFile(folder.path() / "YOURDATA.DAT", c.yourData);

    TerminalSession session = startPlanner(folder.path());
    ASSERT_TRUE(passTitlePanel(session));
    if (c.latLonOff) {
        session.send("P");
        ASSERT_TRUE(session.waitForText("*** PROGRAM CONTROL(^) MENU ***", 2));
        session.send(keys::ctrl('L'));
        ASSERT_TRUE(session.waitForText(" (OFF)  ^L", 6));
        session.send(keys::escape);
        ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    }
    if (c.pounds) {
        session.send(keys::ctrl('F'));
        ASSERT_TRUE(session.waitForText("...any key to continue", 24));
        session.send(" ");
        ASSERT_TRUE(session.waitUntil([&] { return session.trimmedRow(24).empty(); }));
    }
    ASSERT_TRUE(typeRoute(session, c.altitude, c.route));
    ASSERT_TRUE(waitForPrompt(session));
    if (c.condensed) {
        session.send(keys::ctrl('C'));
        session.waitForQuiet(500ms);
        ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?"));
    }
    session.send("P");
    const std::filesystem::path lpt1 = folder.path() / "LPT1";
    const std::string stored = storedPrintOut(c.name);
    session.waitUntil([&] { return readFile(lpt1).size() >= stored.size(); });
    session.waitForQuiet(300ms);
    const std::string printed = readFile(lpt1);
    EXPECT_EQ(printed, stored) << c.name;
    if (printed != stored)
        writeFile(std::filesystem::current_path() / ("printed-" + std::string(c.name) + ".prn"),
                  printed);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, MapPrintOut,
    ::testing::Values(
        // Atlantic City to Albany over two VORs, in gallons with LAT/LON/VAR.
        PrintOutCase{"east", {"KACY", "SBJ", "SAX", "KALB"}, "5500", false, false, false, nullptr},
        // A VOR-DME and an airfield 5 NM apart, in pounds, in condensed print, without
        // LAT/LON/VAR: the positions can only come from the data files.
        PrintOutCase{"close", {"CKZ", "KUKT"}, "3500", true, true, true, nullptr},
        // Seattle to New York in long legs: the fuel runs out on the way.
        PrintOutCase{"across",
                     {"KSEA", "KBOI", "KSLC", "KDEN", "KOMA", "KORD", "KCLE", "KJFK"},
                     "9500",
                     false,
                     false,
                     false,
                     nullptr},
        // A user's waypoint between two facilities, without LAT/LON/VAR.
        PrintOutCase{"user",
                     {"KACY", "FARM", "SBJ"},
                     "4500",
                     true,
                     false,
                     false,
                     "\"FARM \",\"39.400\",\" 74.300\",\" 12\",\"122.8\",\" 100\"\r\n"},
        // Twenty waypoints from Boston to Washington, without LAT/LON/VAR.
        PrintOutCase{"twenty",
                     {"KBOS", "PVD", "PUT", "ORW", "GON", "HFD", "MAD", "HVN", "BDR", "CMK",
                      "DPK",  "CRI", "COL", "RBV", "ARD", "PNE", "VCN", "OOD", "ENO", "KDCA"},
                     "6500",
                     true,
                     false,
                     false,
                     nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
