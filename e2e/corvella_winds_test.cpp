// The wind screens of the planner in a terminal: a table typed in, printed and kept.
#include <gtest/gtest.h>

#include <string>

#include "e2e/corvella_fixture.h"

namespace {

// Types wind tables into the planner and checks the same values on the screen and in LPT1, the
// file in the test's folder that receives the print-out. The first test prints its table and opens
// it again; the second plans a route between points named in its table, so that the winds reach
// the leg. Escape leads from the table back to PRIMARY DEFAULTS, where the next step starts.
TEST(CorvellaWindsEndToEnd, TypesPrintsAndKeepsAWindTable) {
    e2e::TemporaryFolder folder;
    e2e::copyDemoFiles(folder.path());
    e2e::TerminalSession session = e2e::startPlanner(folder.path());
    ASSERT_TRUE(e2e::passTitlePanel(session));
    session.send(e2e::keys::ctrl('W'));
    ASSERT_TRUE(session.waitForText("*** WIND ENTRY ***", 1));
    // Each wind is a name, a direction and a speed. KABC, 5 and 0 are listed below as ABC, 005 and
    // 0: the K is dropped, the direction is padded to three digits and a speed of zero is kept.
    session.send("KABC\r5\r0\rLAX\r220\r19\r");
    ASSERT_TRUE(session.waitForText(" LAX      220        19", 15));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("WIND  TABLE", 2));
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(2),
              "         WIND  TABLE                     Wind toggle is (ON)");
    EXPECT_EQ(session.trimmedRow(5), " 1) ABC      005         0");
    EXPECT_EQ(session.trimmedRow(6), " 2) LAX      220        19");
    EXPECT_EQ(session.trimmedRow(16), " └──> ?");
    EXPECT_EQ(session.cursorRow(), 16);
    EXPECT_EQ(session.cursorColumn(), 7);

    session.send("P");
    ASSERT_TRUE(session.waitForText(" └──> P", 16));
    // The echo of P does not tell when the print-out is written, so the file is polled until the
    // row is there with its line end.
    ASSERT_TRUE(session.waitUntil([&] {
        return e2e::readFile(folder.path() / "LPT1").find("   LAX      220        19\r\n") !=
               std::string::npos;
    }));

    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    EXPECT_EQ(session.trimmedRow(2),
              "  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║    Wind toggle is (ON)");
    // With a table kept, W opens the table itself; in the next test, where none has been typed
    // yet, the same key opens WIND ENTRY.
    session.send("W");
    ASSERT_TRUE(session.waitForText(" 2) LAX      220        19", 6));

    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    ASSERT_TRUE(e2e::quitPlanner(session));
}

TEST(CorvellaWindsEndToEnd, APlanFlownThroughTheWindsOfTheTable) {
    e2e::TemporaryFolder folder;
    e2e::copyDemoFiles(folder.path());
    // Fictional points: the navaid ABC and the airport KXYZ, stored as XYZ.
    e2e::writeNavaidFile(folder.path(), "ABC41000073000 1412.5");
    e2e::writeAirportFile(folder.path(), "XYZ 45000077000 101200");
    e2e::writeFile(folder.path() / "YOURDATA.DAT", "");
    e2e::TerminalSession session = e2e::startPlanner(folder.path());
    ASSERT_TRUE(e2e::passTitlePanel(session));
    session.send("W");
    ASSERT_TRUE(session.waitForText("*** WIND ENTRY ***", 1));
    session.send("ABC\r350\r20\rKXYZ\r10\r30\r\r");
    ASSERT_TRUE(session.waitForText(" 2) XYZ      010        30", 6));
    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));

    ASSERT_TRUE(e2e::typeRoute(session, "", {"ABC", "KXYZ"}));
    ASSERT_TRUE(session.waitForText("<P>rint <O>ptions or <ESC>?")) << session.output();
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(1).substr(28),
              "*** FLIGHT PLAN ***                   ABC to KXYZ");
    // Magnetic winds: 350 + 14 west is 004 at ABC, 010 + 10 west is 020 at KXYZ. The leg's
    // true course is 338 - 14 = 324, and the wind at its middle, 000/25, comes from 36
    // degrees right of it: the climb's 80 knots give asin(25 sin 36 / 80) = +10.6 degrees.
    EXPECT_EQ(session.trimmedRow(5).substr(46, 10), "     00420");
    EXPECT_EQ(session.trimmedRow(7).substr(13, 3), "338");
    // The mean wind of the leg is taken across north: halfway between 350 and 010 is 000, not 180,
    // and 20 and 30 knots give 25. This field holds the wind at KXYZ, 020 at 30, and then the
    // correction of 10.6 rounded to +11.
    EXPECT_EQ(session.trimmedRow(7).substr(50, 9), " 02030+11");

    session.send("P");
    ASSERT_TRUE(session.waitUntil([&] {
        return e2e::readFile(folder.path() / "LPT1").find("IAS  CRUISE") != std::string::npos;
    }));
    std::string printed = e2e::readFile(folder.path() / "LPT1");
    // The wind field starts at offset 50 and is 9 long, so 59 characters take it in and the
    // printed row must repeat the winds too.
    EXPECT_NE(printed.find(session.trimmedRow(7).substr(0, 59)), std::string::npos) << printed;

    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("Return to PRIMARY DEFAULTS Screen? (Y/N)"));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    EXPECT_NE(session.trimmedRow(2).find("Wind toggle is (ON)"), std::string::npos);
    ASSERT_TRUE(e2e::quitPlanner(session));
}

} // namespace
