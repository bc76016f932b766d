// readview and helpview as a user meets them: in a terminal, with the documents of drive B:
// or of the current directory, on the screen and on LPT1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/terminal_session.h"

namespace {

// Runs readview and helpview in a terminal session with a temporary folder as the current
// directory. The readview test compares the print-out in LPT1 with the supplied document byte by
// byte; the helpview test writes a document of its own and checks the rows shown while paging and
// scrolling. Both wait for the program to exit before their last checks.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

e2e::SessionOptions inFolder(const e2e::TemporaryFolder& folder) {
    e2e::SessionOptions options;
    options.workingDirectory = folder.path();
    return options;
}

TEST(ReadviewEndToEnd, PrintsTheSuppliedReadmeToLpt1AndEnds) {
    const std::string supplied =
        readBytes(std::filesystem::path(CORVELLA_SHARE_DIR) / "README4.OVL");
    // A file that cannot be opened reads as an empty string, so without this check a missing
    // document and a missing print-out would compare as equal.
    ASSERT_FALSE(supplied.empty()) << "README4.OVL must be on drive B: of the build tree";
    e2e::TemporaryFolder folder;
    e2e::TerminalSession session(e2e::programPath("readview"), inFolder(folder));

    ASSERT_TRUE(session.waitForText("<P>rint README4 on your printer", 12));
    // After 24 + 10 blanks the eight characters of the prompt end in column 42, so the cursor must
    // stand on the question mark.
    EXPECT_EQ(session.trimmedRow(14), std::string(24, ' ') + "          Choice ?");
    EXPECT_EQ(session.cursorRow(), 14);
    EXPECT_EQ(session.cursorColumn(), 42);

    session.send("P");
    ASSERT_TRUE(session.waitForText("(README4 is 3 pages long)", 15));
    session.send(" ");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->code, 0);
    // README4.OVL has no "^" or "." markers and only CR LF line ends: the print-out is the
    // file itself, form feeds included.
    EXPECT_EQ(readBytes(folder.path() / "LPT1"), supplied);
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_FALSE(session.everEnteredAlternateScreen());
}

TEST(HelpviewEndToEnd, ShowsTheDocumentOfTheCurrentDirectoryAndScrolls) {
    e2e::TemporaryFolder folder;
    {
        // The inner block closes the stream, so the whole document is written before helpview
        // starts.
        std::ofstream help(folder.path() / "help4.ovl", std::ios::binary);
        help << "^Caret line\r\n.Full stop line\r\n\x0c"
                "Sheet two\r\n";
        for (int n = 4; n <= 30; ++n)
            help << "Line " << n << "\r\n";
    }
    e2e::TerminalSession session(e2e::programPath("helpview"), inFolder(folder));
    ASSERT_TRUE(session.waitForText("<V>iew HELP4 on your monitor", 11));
    session.send("V");
    ASSERT_TRUE(session.waitForText("<ESC>ape to quit", 25));
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(1), " Caret line");
    EXPECT_EQ(session.trimmedRow(2), " Full stop line");
    EXPECT_EQ(session.trimmedRow(3), "♀Sheet two");
    EXPECT_EQ(session.trimmedRow(24), "Line 24");
    EXPECT_EQ(session.trimmedRow(25),
              "  ↑scroll up    ↓scroll down    ▲PgUp    ▼PgDn                <ESC>ape to quit");
    EXPECT_EQ(session.cell(25, 2).background, 7);
    EXPECT_FALSE(session.cursorVisible());

    session.press(e2e::TerminalKey::pageDown);
    ASSERT_TRUE(session.waitForText("Line 30", 22));
    EXPECT_EQ(session.trimmedRow(1), "Line 9");
    session.press(e2e::TerminalKey::up);
    ASSERT_TRUE(session.waitForText("Line 8", 1));
    EXPECT_EQ(session.trimmedRow(24), "");

    session.send(e2e::keys::escape);
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_TRUE(session.attributesReset());
    EXPECT_FALSE(session.everEnteredAlternateScreen());
}

} // namespace
