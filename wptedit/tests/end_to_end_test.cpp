// The real wptedit in a pseudo-terminal: it views, scrolls, adds and writes as a user sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e/terminal_session.h"
#include "editor_harness.h"

namespace wptedit {
namespace {

namespace fs = std::filesystem;
using e2e::TerminalKey;
using e2e::TerminalSession;

// googletest builds a new fixture object for each test, so each one works in its own temporary
// folder and sees no files of another.
class EndToEnd : public ::testing::Test {
  protected:
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before start() launches the program.
    void writeFile(std::string_view name, std::string_view bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A missing file reads as an empty string, so absence has to be checked with fs::exists.
    std::string readFile(std::string_view name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The program runs with the test folder as its working directory and looks for YOURDATA.DAT
    // there, so a test writes the file before calling this.
    std::unique_ptr<TerminalSession> start() {
        e2e::SessionOptions options;
        options.workingDirectory = folder;
        return std::make_unique<TerminalSession>(e2e::programPath("wptedit"), options);
    }

    e2e::TemporaryFolder temporary;
    // Must stay below temporary: members are initialised in the order of declaration, and this one
    // takes its value from temporary.
    const fs::path& folder = temporary.path();
};

// Each key is sent only once the prompt it answers is on the screen, so that a slow start or
// redraw cannot put the keys out of step with the dialogs.
TEST_F(EndToEnd, ViewsAddsAndWrites) {
    const std::string former = testing::fixture("canonical.dat");
    writeFile("YOURDATA.DAT", former);
    auto session = start();
    ASSERT_TRUE(session->waitForText("Choice ?", 15)) << session->output();
    session->send("v");
    ASSERT_TRUE(session->waitForText("<ESC> to quit", 25));
    EXPECT_EQ(session->trimmedRow(3), " 3 FIELD 47.270 122.180 -15 -----  540");

    session->send("e");
    ASSERT_TRUE(session->waitForText("EDIT OPTIONS", 11));
    session->send("a");
    ASSERT_TRUE(session->waitForText("Identifier:", 6));
    // Six answers, each ended by Enter. The fifth is empty and gives the dashes of an entry
    // without a frequency; 41.2 is filled up to 41.200 and +15 loses its sign.
    session->send("NEW\r41.2\r73.5\r+15\r\r540\r");
    ASSERT_TRUE(session->waitForText("Add entries to bottom of list? (Y/N)", 9));
    session->send("y");
    ASSERT_TRUE(session->waitForText(" 5 NEW   41.200  73.500  15 -----  540", 5));

    session->send("E");
    ASSERT_TRUE(session->waitForText("EDIT OPTIONS", 11));
    session->send("W");
    ASSERT_TRUE(session->waitForText("WRITE ALL CHANGES TO DISK", 7));
    session->send("Y");
    auto status = session->waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->code, 0);

    // The new line belongs before the end mark: the 16 Ctrl-Z bytes are taken off the former file,
    // the line is added in canonical form, and the 16 bytes follow again.
    std::string expected = former.substr(0, former.size() - 16) +
                           R"("NEW  ","41.200"," 73.500"," 15","-----"," 540")"
                           "\r\n" +
                           std::string(16, '\x1a');
    EXPECT_EQ(readFile("YOURDATA.DAT"), expected);
    EXPECT_EQ(readFile("YOURDATA.OLD"), former);
    // The last screen stays in view after the end.
    EXPECT_EQ(session->trimmedRow(16),
              "         Do you wish to write all changes to YOURDATA.DAT ? (Y/N)");
    EXPECT_FALSE(fs::exists(folder / "LPT1"));
    EXPECT_FALSE(session->everEnteredAlternateScreen());
}

TEST_F(EndToEnd, TerminalKeysScrollAndAreNoMenuLetters) {
    std::string bytes;
    for (int k = 1; k <= 30; ++k)
        bytes += testing::canonicalLine("P" + std::to_string(k));
    writeFile("YOURDATA.DAT", bytes + std::string(16, '\x1a'));
    auto session = start();
    ASSERT_TRUE(session->waitForText("Choice ?", 15)) << session->output();
    // Were the second byte of the key taken for a letter, 80 would choose printing, and the LPT1
    // check at the end would find a file.
    session->press(TerminalKey::down); // 0 80 is no "P"
    session->send("v");
    ASSERT_TRUE(session->waitForText("<ESC> to quit", 25));
    session->press(TerminalKey::pageDown);
    // The list stops with its last entry on row 24 instead of turning a full page: of 30 entries,
    // 30 - 24 + 1 = 7 comes to the top. Up then moves it by one, to 6.
    ASSERT_TRUE(session->waitForText(" 7 P7", 1));
    EXPECT_EQ(session->trimmedRow(24), "30 P30   40.000  75.000  12 -----");
    session->press(TerminalKey::up);
    ASSERT_TRUE(session->waitForText(" 6 P6", 1));

    session->send("e");
    ASSERT_TRUE(session->waitForText("EDIT OPTIONS", 11));
    session->press(TerminalKey::del); // 0 83 is no "S": the box stays
    // The key should change nothing, so there is no new text to wait for. Without this pause the
    // check could look at the screen before the key was handled.
    session->waitForQuiet();
    // The list row beside the box is plain ASCII and 38 wide (3 for the number, 35 for the entry
    // line), so byte 38 is where the box begins.
    EXPECT_EQ(session->trimmedRow(11).substr(38), "║            EDIT OPTIONS              ║");
    session->press(TerminalKey::escape);
    ASSERT_TRUE(session->waitForText("Quit the program ? (Y/N)", 11));
    session->send("y");
    auto status = session->waitForExit();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->code, 0);
    // Quitting without W leaves the file byte for byte and makes no backup.
    EXPECT_EQ(readFile("YOURDATA.DAT"), bytes + std::string(16, '\x1a'));
    EXPECT_FALSE(fs::exists(folder / "YOURDATA.OLD"));
    EXPECT_FALSE(fs::exists(folder / "LPT1"));
}

// No key is sent: the program has to end by itself, and with code 0, though the file is missing.
TEST_F(EndToEnd, WithoutTheFileTellsSoAndEnds) {
    auto session = start();
    auto status = session->waitForExit();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->code, 0);
    EXPECT_EQ(session->trimmedRow(10),
              std::string(13, ' ') + "        YOURDATA.DAT not found on this drive");
    EXPECT_EQ(session->trimmedRow(11),
              std::string(13, ' ') + "Copy YOURDATA.DAT to this drive to Edit YOURDATA.DAT");
}

TEST_F(EndToEnd, PrintsTheListingToLpt1) {
    writeFile("YOURDATA.DAT", testing::fixture("canonical.dat"));
    auto session = start();
    ASSERT_TRUE(session->waitForText("Choice ?", 15)) << session->output();
    session->send("p");
    ASSERT_TRUE(session->waitForText("pages long)", 15));
    session->send(" ");
    ASSERT_TRUE(session->waitForText("Choice ?", 15));
    // Read while the program is still running, so the listing must be complete once the menu is
    // back. Unlike the trimmed screen rows, printed lines keep the blanks of an empty elevation.
    EXPECT_EQ(readFile("LPT1"), " # IDENT   LAT    LON   VAR FREQ  ELEV\r\n"
                                " 1 HOME  40.000  75.000  12 -----     \r\n"
                                " 2 LAKE1 42.220  71.010  14 112.5   20\r\n"
                                " 3 FIELD 47.270 122.180 -15 -----  540\r\n"
                                " 4 2NDPT 35.000 100.000  -5 -----     \r\n");
    session->send("\x1b");
    ASSERT_TRUE(session->waitForText("Quit the program ? (Y/N)", 11));
    session->send("Y");
    EXPECT_TRUE(session->waitForExit());
}

} // namespace
} // namespace wptedit
