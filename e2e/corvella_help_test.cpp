// The planner's help viewer as a user meets it: <H> on the PROGRAM CONTROL MENU shows the
// supplied HELP4.OVL of drive B: page by page, and <ESC> at a page break goes back.
#include <gtest/gtest.h>

#include <string>

#include "e2e/corvella_fixture.h"

namespace {

TEST(CorvellaHelpEndToEnd, ShowsTheFirstPagesOfTheSuppliedInstructions) {
    e2e::TemporaryFolder folder;
    e2e::copyDemoFiles(folder.path());
    e2e::TerminalSession session = e2e::startPlanner(folder.path());
    ASSERT_TRUE(e2e::passTitlePanel(session));
    session.send("P");
    ASSERT_TRUE(session.waitForText("PROGRAM CONTROL(^) MENU", 2));

    session.send("H");
    ASSERT_TRUE(session.waitForText("CORVELLA 4.1  --  USER INSTRUCTIONS", 3));
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(1), "");
    EXPECT_EQ(session.trimmedRow(25),
              "...any key to continue" + std::string(39, ' ') + "...<ESC>ape to quit");
    EXPECT_TRUE(session.cell(25, 1).reverse || session.cell(25, 1).background == 15);

    session.send(" ");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***  (1 of 2)"));
    // A key while the page scrolls is taken by the viewer's keyboard check and does nothing:
    // <ESC> counts only at the page break.
    session.waitForQuiet();
    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("PROGRAM CONTROL(^) MENU", 2));

    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("QY");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
}

} // namespace
