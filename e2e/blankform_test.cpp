// blankform as a user meets it: in a terminal, printing to LPT1 of the current directory; the
// last page of the program stays on the screen after its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/terminal_session.h"

namespace {

// Runs the form printer in a terminal session whose working directory is a fresh temporary folder,
// so that LPT1 is an entry of that folder. BlankForm ties the folder to the session, and both
// tests wait for each prompt before they send the next key. One compares the printed bytes with a
// golden file, and the other makes LPT1 impossible to write.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct BlankForm {
    BlankForm() : session(e2e::programPath("blankform"), options()) {}
    e2e::SessionOptions options() const {
        e2e::SessionOptions o;
        o.workingDirectory = folder.path();
        return o;
    }
    // Declared before session because members are built in this order: options() reads
    // folder.path() while session is being initialized. The session is also destroyed first, while
    // its folder still exists.
    e2e::TemporaryFolder folder;
    e2e::TerminalSession session;
};

TEST(BlankformEndToEnd, PrintsOnePlainPageAndLeavesDoneOnTheScreen) {
    BlankForm form;
    e2e::TerminalSession& session = form.session;
    ASSERT_TRUE(session.waitForText("Use  NO graphics characters", 10));
    EXPECT_TRUE(session.cell(9, 1).background == 7);
    session.press(e2e::TerminalKey::down);
    // Return is sent only once the highlight has moved from row 9 to row 10, so the choice taken
    // is the one without graphics.
    ASSERT_TRUE(session.waitUntil([&] { return session.cell(10, 1).background == 7; }));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("How many pages desired ?", 16));
    // A single digit with no Return after it starts the printing.
    session.send("1");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);

    EXPECT_EQ(readBytes(form.folder.path() / "LPT1"),
              readBytes(std::filesystem::path(CORVELLA_SOURCE_DIR) /
                        "blankform/tests/golden/plain_page.prn"));
    EXPECT_EQ(session.trimmedRow(17), "Requested -->1");
    EXPECT_EQ(session.trimmedRow(18), "Printing  -->...DONE");
    EXPECT_EQ(session.trimmedRow(2), "Blank FLIGHT PLAN form printer");
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_FALSE(session.everEnteredAlternateScreen());
}

TEST(BlankformEndToEnd, AnUnavailablePrinterStopsThePrintOut) {
    BlankForm form;
    // A directory cannot be opened as a file for writing. It takes the name before any key is
    // sent, so it is there when printing starts.
    std::filesystem::create_directory(form.folder.path() / "LPT1");
    e2e::TerminalSession& session = form.session;
    ASSERT_TRUE(session.waitForText("Use IBM graphics characters", 9));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("How many pages desired ?", 16));
    session.send("2");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    // A print-out that fails still ends with status 0; the message and the one bell report it.
    EXPECT_EQ(status->code, 0);
    EXPECT_EQ(session.trimmedRow(18), "Printing  -->*** printout terminated ***");
    EXPECT_EQ(session.bells(), 1);
}

} // namespace
