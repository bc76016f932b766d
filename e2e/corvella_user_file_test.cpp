// The planner in a pseudo-terminal: a waypoint entered by its coordinates is added to
// YOURDATA.DAT from the PROGRAM CONTROL MENU with ^W, and the next plan finds it by lookup.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "e2e/corvella_fixture.h"

namespace e2e {
namespace {

TEST(UserFileEndToEnd, AWaypointEnteredByHandIsAddedAndFoundInTheNextPlan) {
    TemporaryFolder folder;
    copyDemoFiles(folder.path());
    // The fictional navaid ABC; ZZZ is known to no file yet. YOURDATA.DAT as the editor
    // writes it, ending in Ctrl-Z bytes.
    writeNavaidFile(folder.path(), "ABC41000073000 1412.5");
    writeAirportFile(folder.path(), "XYZ 42000075000 101200");
    const std::string farmLine = "\"FARM \",\"41.300\",\" 74.150\",\" 12\",\"122.8\",\"1100\"\r\n";
    writeFile(folder.path() / "YOURDATA.DAT", farmLine + std::string(16, '\x1a'));

    TerminalSession session = startPlanner(folder.path());
    ASSERT_TRUE(passTitlePanel(session));
    ASSERT_TRUE(typeRoute(session, "", {"ABC", "ZZZ"}));
    ASSERT_TRUE(session.waitForText("Waypoint * ZZZ   * not found.", 15)) << session.output();
    session.send("E");
    ASSERT_TRUE(session.waitForText("   Enter as DEGREES, MINUTES & dECIMAL minutes (DD.MMd)", 18));
    session.send("41.230\r73.500\r\r122.8\r850\r");
    // The question runs on past column 80 onto the next row.
    ASSERT_TRUE(session.waitForText("Are entries corre"));
    session.send("Y");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?")) << session.output();

    // The write toggle of SAMPLE.APL is OFF: leaving the plan shows the reminder.
    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)"));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("<RET> to continue...", 5));
    EXPECT_EQ(readFile(folder.path() / "YOURDATA.DAT"), farmLine + std::string(16, '\x1a'));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("P");
    ASSERT_TRUE(session.waitForText("*** PROGRAM CONTROL(^) MENU ***", 2));
    session.send(keys::ctrl('W'));
    ASSERT_TRUE(session.waitForText(" (ON)   ^W  Write (add) to YOURDATA.DAT", 11))
        << session.output();

    EXPECT_EQ(readFile(folder.path() / "YOURDATA.DAT"),
              farmLine + "\"ZZZ \",\"41.230\",\"73.500\",\"14\",\"122.8\",\"850 \"\r\n");
    EXPECT_EQ(readFile(folder.path() / "YOURDATA.OLD"), farmLine + std::string(16, '\x1a'));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "COPY"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "YOURDATA.000"));

    // The next plan finds ZZZ by lookup.
    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    ASSERT_TRUE(typeRoute(session, "", {"ABC", "ZZZ"}));
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?")) << session.output();
    EXPECT_FALSE(anyRowHolds(session, "not found"));
    EXPECT_TRUE(anyRowHolds(session, " ZZZ  122.8")) << session.output();
    EXPECT_TRUE(anyRowHolds(session, "41.230/ 73.500/+14")) << session.output();
}

} // namespace
} // namespace e2e
