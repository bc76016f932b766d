// The wind screens of the planner in a terminal: a table typed in, printed and kept.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "e2e/terminal_session.h"

namespace {

void copyDemoFile(const std::filesystem::path& into, const std::string& name) {
    std::filesystem::copy_file(std::string(CORVELLA_SOURCE_DIR) + "/corvella/demo/" + name,
                               into / name);
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CorvellaWindsEndToEnd, TypesPrintsAndKeepsAWindTable) {
    e2e::TemporaryFolder folder;
    copyDemoFile(folder.path(), "SAMPLE.APL");
    copyDemoFile(folder.path(), "DEFAULT.DAT");
    e2e::SessionOptions options;
    options.workingDirectory = folder.path();
    e2e::TerminalSession session(e2e::programPath("corvella"), options);

    ASSERT_TRUE(session.waitForText("...any key to continue", 19));
    session.send("x");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send(e2e::keys::ctrl('W'));
    ASSERT_TRUE(session.waitForText("*** WIND ENTRY ***", 1));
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
    ASSERT_TRUE(session.waitUntil([&] {
        return fileText(folder.path() / "LPT1").find("   LAX      220        19\r\n") !=
               std::string::npos;
    }));

    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    EXPECT_EQ(session.trimmedRow(2),
              "  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║    Wind toggle is (ON)");
    session.send("W");
    ASSERT_TRUE(session.waitForText(" 2) LAX      220        19", 6));

    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("Q");
    ASSERT_TRUE(session.waitForText("QUIT PROGRAM? (Y/N)", 12));
    session.send("Y");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
}

} // namespace
