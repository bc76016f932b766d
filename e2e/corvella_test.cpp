// The planner as a user meets it: in a terminal, from the title panel to PRIMARY DEFAULTS and
// out again.
#include <gtest/gtest.h>

#include "e2e/corvella_fixture.h"

namespace {

// Runs the built planner in a temporary folder, in one of two ways. In a terminal session, keys
// are sent once an expected text has appeared, and rows, cells and the cursor are then compared.
// Without a terminal, the exit status and the error output are checked instead. The sample test
// joins both: the files its first run writes are what its second run loads.
TEST(CorvellaEndToEnd, StartsShowsPrimaryDefaultsAndQuits) {
    e2e::TemporaryFolder folder;
    e2e::copyDemoFiles(folder.path());
    e2e::TerminalSession session = e2e::startPlanner(folder.path());

    ASSERT_TRUE(session.waitForText("...any key to continue", 19));
    EXPECT_EQ(session.trimmedRow(1),
              "   ╔═════════════════════════════════════════════════════════════════════╗");
    EXPECT_EQ(session.trimmedRow(3),
              "   ║                          CORVELLA vers 4.1                          ║");

    session.send("x");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    // The heading can arrive before the rest of the screen, so the output must settle before the
    // rows below and the cursor are read.
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(2),
              "  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║    Wind toggle is (OFF)");
    EXPECT_EQ(session.trimmedRow(3), " <L>ist files         ╚═════════════════════════╝");
    EXPECT_EQ(session.trimmedRow(9),
              " <B> TAS  CRUISE = 118.0/135.7 (Kts/Mph)   ...Value for planned altitude");
    // The whole row is compared here, not the trimmed one, so the blanks after ^Wind count too.
    EXPECT_EQ(session.row(25),
              "              ^Density              ^Fuel      ^Quit                 ^Wind      ");
    // Column 3 is the S of SAMPLE.APL, whose ten characters end in column 12, so column 13 is the
    // first cell that must not be reversed. Either reverse video or a background of 15 counts as
    // highlighted.
    EXPECT_TRUE(session.cell(2, 3).reverse || session.cell(2, 3).background == 15);
    EXPECT_FALSE(session.cell(2, 13).reverse);
    EXPECT_EQ(session.cursorRow(), 23);
    EXPECT_EQ(session.cursorColumn(), 12);

    // A change typed in pounds per hour after ^F: 60 pph at 6.0 ppg is 10 gph.
    session.send(e2e::keys::ctrl('F'));
    ASSERT_TRUE(session.waitForText("...any key to continue", 24));
    // The leading space answers the any-key prompt; H60 and Return are then the entry itself.
    session.send(" H60\r");
    ASSERT_TRUE(session.waitForText(" <H> BURN CRUISE =  10.0/ 60.0", 15));

    ASSERT_TRUE(e2e::quitPlanner(session));
    EXPECT_FALSE(session.everEnteredAlternateScreen());
}

TEST(CorvellaEndToEnd, WithoutATerminalSaysSoAndEndsWithStatus2) {
    e2e::TemporaryFolder folder;
    auto run = e2e::runWithoutTerminal(e2e::programPath("corvella"), folder.path());
    EXPECT_TRUE(run.status.exited);
    EXPECT_EQ(run.status.code, 2);
    EXPECT_FALSE(run.standardError.empty());
}

// corvella --sample in a new folder: the sample files of the build tree's share/corvella, then
// a planner that starts with them.
TEST(CorvellaEndToEnd, SampleGivesANewFolderTheSampleAirplane) {
    // No demo files are copied in, so the files compared below can only come from the --sample
    // run.
    e2e::TemporaryFolder folder;
    auto run = e2e::runWithoutTerminal(e2e::programPath("corvella"), folder.path(), {"--sample"});
    EXPECT_TRUE(run.status.exited);
    EXPECT_EQ(run.status.code, 0) << run.standardError;
    const std::string examples = std::string(CORVELLA_SHARE_DIR) + "/examples";
    EXPECT_EQ(run.standardOutput, "DEFAULT.DAT: copied from " + examples +
                                      "\nSAMPLE.APL: copied from " + examples +
                                      "\nNow start corvella in " + folder.path().string() + ".\n");
    for (const char* name : {"SAMPLE.APL", "DEFAULT.DAT"})
        EXPECT_EQ(e2e::readFile(folder.path() / name),
                  e2e::sourceFile(std::string("corvella/demo/") + name))
            << name;

    e2e::TerminalSession session = e2e::startPlanner(folder.path());
    ASSERT_TRUE(session.waitForText("...any key to continue", 19));
    session.send(" ");
    ASSERT_TRUE(session.waitForText("  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║", 2));
    ASSERT_TRUE(e2e::quitPlanner(session));
}

TEST(CorvellaEndToEnd, AnUnknownArgumentGetsTheUsageAndStatus2) {
    e2e::TemporaryFolder folder;
    // The misspelt option must not pass for --sample: status 2, nothing on standard output and a
    // folder that is still empty.
    auto run = e2e::runWithoutTerminal(e2e::programPath("corvella"), folder.path(), {"--smaple"});
    EXPECT_TRUE(run.status.exited);
    EXPECT_EQ(run.status.code, 2);
    EXPECT_EQ(run.standardError, "corvella: unknown argument --smaple\n"
                                 "usage: corvella [--winds FILE [--winds-any-time]]\n"
                                 "       corvella --sample | --version | --help\n");
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
