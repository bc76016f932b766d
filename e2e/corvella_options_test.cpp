// The planner in a pseudo-terminal from a FLIGHT PLAN through the OPTIONS menu: a new plan
// with a changed cruise speed, the route reversed, saved from MORE OPTIONS and loaded again
// on the next WAYPOINT ENTRY.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "e2e/corvella_fixture.h"

namespace e2e {
namespace {

// The demo files, the navaid ABC and the airport KXYZ, stored as XYZ: 60 nautical miles apart.
void writeTwoPointFolder(const std::filesystem::path& folder) {
    copyDemoFiles(folder);
    // The two positions, 41.000/073.000 and 42.000/073.000, lie on one meridian a degree of
    // latitude apart, which gives the 60 miles. The helpers file ABC in bucket 11 and XYZ in
    // bucket 34, by first letter.
    writeNavaidFile(folder, "ABC41000073000 1412.5");
    writeAirportFile(folder, "XYZ 42000073000 101200");
}

TEST(OptionsEndToEnd, ANewPlanAReversedRouteSavedAndLoadedAgain) {
    TemporaryFolder folder;
    writeTwoPointFolder(folder.path());

    TerminalSession session = startPlanner(folder.path());
    ASSERT_TRUE(passTitlePanel(session));
    ASSERT_TRUE(typeRoute(session, "6500", {"ABC", "KXYZ"}));
    // The prompt shares row 9 with the totals when the route has two waypoints; a longer route
    // pushes it further down.
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 9)) << session.output();
    session.waitForQuiet();
    const std::string firstTotals = session.trimmedRow(9);

    session.send("O");
    ASSERT_TRUE(session.waitForText(" OPTIONS MENU: Enter parameter to change", 17));
    EXPECT_EQ(session.trimmedRow(19).substr(0, 35), " <B> TAS  CRUISE = 118/136  Kts/Mph");
    session.send("B");
    ASSERT_TRUE(session.waitForText("New TAS CRUISE = ", 24));
    session.send("200\r");
    // The answer at the bottom of the screen scrolls the menu up three rows, so this line moves
    // from row 19 to row 16. The second figure is the first times 1.15: 200 gives 230, and 118
    // gives 135.7, shown as 136.
    ASSERT_TRUE(session.waitForText(" <B> TAS  CRUISE = 200/230  Kts/Mph", 16));
    session.send("M");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 9));
    session.waitForQuiet();
    // Only the cruise speed differs between the two plans, so an unchanged row would mean that the
    // new speed was not used.
    EXPECT_NE(session.trimmedRow(9), firstTotals);
    EXPECT_EQ(session.trimmedRow(1).substr(66), "ABC to KXYZ");

    session.send("O");
    ASSERT_TRUE(session.waitForText(" OPTIONS MENU: Enter parameter to change", 17));
    // What Ctrl-R does depends on the screen: here it reverses the route, on MORE OPTIONS it
    // offers to save it, and on WAYPOINT ENTRY it lists the saved routes. Each press therefore has
    // to follow the wait for its own screen.
    session.send(keys::ctrl('R'));
    ASSERT_TRUE(session.waitForText("  Route has been reversed: KXYZ to ABC", 23));
    session.send(" ");
    session.send("S");
    ASSERT_TRUE(session.waitForText("MORE OPTIONS menu", 2));
    session.send(keys::ctrl('R'));
    ASSERT_TRUE(session.waitForText("<S>ave present Route to disk,  <ESC> to abort", 3));
    session.send("S");
    ASSERT_TRUE(session.waitForText("Enter filename for this Route:", 3));
    session.send("BACK\r");
    ASSERT_TRUE(session.waitForText("MORE OPTIONS menu", 2));
    // The name was typed without an extension and the file gets .RTE. It holds the waypoints in
    // their reversed order, one to a line, with KXYZ as it was typed and not as the airport file
    // stores it.
    EXPECT_EQ(readFile(folder.path() / "BACK.RTE"), "KXYZ\r\nABC\r\n");

    session.send(keys::escape);
    // The heading stood on row 17 before and is now three rows higher, and the totals have moved
    // with it from row 9 to row 6.
    ASSERT_TRUE(session.waitForText(" OPTIONS MENU: Enter parameter to change", 14));
    // The saved screen is back, scrolled up by the message area as it was.
    EXPECT_EQ(session.trimmedRow(6).substr(0, 11), "  TOTALS==>");
    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)", 24));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    // The 200 knots belonged to the plan alone: the default is still 118.
    EXPECT_EQ(session.trimmedRow(9).substr(0, 40), " <B> TAS  CRUISE = 118.0/135.7 (Kts/Mph)");

    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
    session.send(keys::ctrl('R'));
    ASSERT_TRUE(session.waitForText("The following Route files (.RTE) are available:", 2));
    // The name is padded to eight characters before its extension, hence four blanks after BACK.
    EXPECT_EQ(session.trimmedRow(4), "BACK    .RTE");
    EXPECT_EQ(session.trimmedRow(6), "<S>elect a .RTE file,  <ESC> to abort");
    session.send("S");
    ASSERT_TRUE(session.waitForText("Enter Route file to use: ", 6));
    session.send("BACK\r");
    ASSERT_TRUE(session.waitForText("> BACK.RTE will be used: ^R to cancel", 7));
    // Either rendering of the highlight passes: the reverse attribute or a background of colour
    // 15.
    EXPECT_TRUE(session.cell(7, 3).reverse || session.cell(7, 3).background == 15);
    // An empty answer takes the default cruise altitude. The waypoints are then filled in from the
    // file, so the next Return, with nothing typed, is enough to plan.
    session.send("\r");
    ASSERT_TRUE(session.waitForText("Enter Waypoints-->", 11));
    // rfind from position 0 makes this a test of the row's beginning; whatever follows the first
    // empty field is not compared.
    EXPECT_EQ(session.trimmedRow(11).rfind("Enter Waypoints-->│KXYZ │ABC  │▒▒▒▒▒│", 0), 0u);
    session.send("\r");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 9)) << session.output();
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(1).substr(66), "KXYZ to ABC");

    session.send(keys::escape);
    // Asked straight from the plan, the question comes two rows below the prompt on row 9. Asked
    // after the OPTIONS menu, it came on row 24.
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)", 11));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    ASSERT_TRUE(quitPlanner(session));
}

TEST(OptionsEndToEnd, AQuitFromMoreOptionsLeavesItsQuestionOnTheScreen) {
    TemporaryFolder folder;
    writeTwoPointFolder(folder.path());

    TerminalSession session = startPlanner(folder.path());
    ASSERT_TRUE(passTitlePanel(session));
    ASSERT_TRUE(typeRoute(session, "", {"ABC", "KXYZ"}));
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 9)) << session.output();
    // Both keys go out together, so S is typed ahead, with no wait for the OPTIONS menu that O
    // opens.
    session.send("OS");
    ASSERT_TRUE(session.waitForText("MORE OPTIONS menu", 2));
    session.send("Q");
    ASSERT_TRUE(session.waitForText("QUIT PROGRAM? (Y/N)", 12));
    session.send("y");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
    // Leading blanks survive the trimming, so this also checks that the question starts in column
    // 30. It is read after the exit, when the session must be off the alternate screen with its
    // attributes reset.
    EXPECT_EQ(session.trimmedRow(12), std::string(29, ' ') + "QUIT PROGRAM? (Y/N)");
    EXPECT_FALSE(session.onAlternateScreen());
    EXPECT_TRUE(session.attributesReset());
}

} // namespace
} // namespace e2e
