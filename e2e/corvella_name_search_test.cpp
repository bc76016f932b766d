// The planner in a pseudo-terminal: "?" in a waypoint opens the name search over the supplied
// name file WEST on drive B:, the matches page by five, and the identifier found is typed at
// the correct-entry prompt and looked up in the supplied airport file.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "e2e/corvella_fixture.h"

namespace e2e {
namespace {

std::string boxRow(const std::string& line) {
    return "║" + line + std::string(77 - line.size(), ' ') + "║";
}

TEST(NameSearchEndToEnd, TheSuppliedWestFileIsSearchedAndTheIdentifierTyped) {
    TemporaryFolder folder;
    copyDemoFiles(folder.path());
    TerminalSession session = startPlanner(folder.path());
    ASSERT_TRUE(passTitlePanel(session));
    ASSERT_TRUE(typeRoute(session, "", {"?", "KBYS"}));
    ASSERT_TRUE(session.waitForText(
        " Search which file? <W>EST, <M>ID, <E>AST or <RET>urn to enter filename", 16))
        << session.output();
    session.send("WBARSTOW\r");
    ASSERT_TRUE(session.waitForText("<RET>urn for more", 24)) << session.output();
    EXPECT_EQ(
        session.trimmedRow(18),
        boxRow("00CA  AIRPORT  GOLDSTONE GTS                    NEAR FORT IRWIN/BARSTOW, CA"));
    EXPECT_EQ(session.trimmedRow(22),
              boxRow("KBYS  AIRPORT  BICYCLE LAKE ARMY AIR FIELD      FORT IRWIN/BARSTOW, CA"));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("End of WEST encountered...", 24));
    EXPECT_EQ(session.trimmedRow(22),
              boxRow("KDAG  AIRPORT  BARSTOW DAGGETT AIRPORT          DAGGETT, CA"));

    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText("<--Enter correct waypoint or \"?\" to search", 15));
    EXPECT_EQ(session.trimmedRow(24), "");
    session.send("KDAG\r");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?")) << session.output();
    EXPECT_NE(session.trimmedRow(1).find("KDAG to KBYS"), std::string::npos) << session.output();
}

// A name file of 16 GB of zero bytes (a file of holes, which costs no disk) takes seconds to
// read to its end: <ESC> typed once the search runs must end it long before, without its end
// line ever being written.
TEST(NameSearchEndToEnd, EscapeStopsTheSearchOfAHugeFileAtOnce) {
    TemporaryFolder folder;
    copyDemoFiles(folder.path());
    writeFile(folder.path() / "HUGE", "");
    std::filesystem::resize_file(folder.path() / "HUGE", 16ull << 30);
    TerminalSession session = startPlanner(folder.path());
    ASSERT_TRUE(passTitlePanel(session));
    ASSERT_TRUE(typeRoute(session, "", {"?", "KBYS"}));
    ASSERT_TRUE(session.waitForText("Search which file?", 16)) << session.output();
    session.send("\rHUGE\r");
    ASSERT_TRUE(session.waitForText("Enter characters to find in HUGE", 16)) << session.output();
    session.send("AIRPORT\r");
    ASSERT_TRUE(session.waitForText("<ESC>ape to stop search", 24)) << session.output();
    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText("<--Enter correct waypoint or \"?\" to search", 15))
        << session.output();
    EXPECT_EQ(session.output().find("encountered"), std::string::npos);
    EXPECT_EQ(session.trimmedRow(24), "");
}

} // namespace
} // namespace e2e
