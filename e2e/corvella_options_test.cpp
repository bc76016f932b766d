// The planner in a pseudo-terminal from a FLIGHT PLAN through the OPTIONS menu: a new plan
// with a changed cruise speed, the route reversed, saved from MORE OPTIONS and loaded again
// on the next WAYPOINT ENTRY.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "e2e/terminal_session.h"

namespace e2e {
namespace {

// A fixed-length navigation file of one record in the bucket given (digits 1-10, letters
// 11-36): a directory of 36 records, the count of that bucket in its first countWidth bytes.
std::string fixedFileOfOne(int bucket, int recordLength, int countWidth,
                           const std::string& record) {
    std::string file;
    for (int k = 1; k <= 36; ++k) {
        std::string directory = k == bucket ? std::string(countWidth - 1, ' ') + "1" : "";
        directory.resize(recordLength, ' ');
        file += directory;
    }
    return file + record;
}

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string sourceFile(const std::string& relative) {
    return read(std::string(CORVELLA_SOURCE_DIR) + "/" + relative);
}

TEST(OptionsEndToEnd, ANewPlanAReversedRouteSavedAndLoadedAgain) {
    TemporaryFolder folder;
    write(folder.path() / "SAMPLE.APL", sourceFile("corvella/demo/SAMPLE.APL"));
    write(folder.path() / "DEFAULT.DAT", sourceFile("corvella/demo/DEFAULT.DAT"));
    // The navaid ABC and the airport KXYZ, stored as XYZ: 60 nautical miles apart.
    write(folder.path() / "NAVAIDS.DAT", fixedFileOfOne(11, 21, 3, "ABC41000073000 1412.5"));
    write(folder.path() / "AIRPORT1.DAT", fixedFileOfOne(34, 22, 4, "XYZ 42000073000 101200"));

    SessionOptions options;
    options.workingDirectory = folder.path();
    TerminalSession session(programPath("corvella"), options);
    ASSERT_TRUE(session.waitForText("CORVELLA vers 4.1", 3)) << session.output();
    session.send(" ");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
    session.send("6500\r");
    ASSERT_TRUE(session.waitForText("Cruise Altitude--> 6500", 9));
    session.send("ABC\rKXYZ\r\r");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 9)) << session.output();
    session.waitForQuiet();
    const std::string firstTotals = session.trimmedRow(9);

    session.send("O");
    ASSERT_TRUE(session.waitForText(" OPTIONS MENU: Enter parameter to change", 17));
    EXPECT_EQ(session.trimmedRow(19).substr(0, 35), " <B> TAS  CRUISE = 118/136  Kts/Mph");
    session.send("B");
    ASSERT_TRUE(session.waitForText("New TAS CRUISE = ", 24));
    session.send("200\r");
    ASSERT_TRUE(session.waitForText(" <B> TAS  CRUISE = 200/230  Kts/Mph", 16));
    session.send("M");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 9));
    session.waitForQuiet();
    EXPECT_NE(session.trimmedRow(9), firstTotals);
    EXPECT_EQ(session.trimmedRow(1).substr(66), "ABC to KXYZ");

    session.send("O");
    ASSERT_TRUE(session.waitForText(" OPTIONS MENU: Enter parameter to change", 17));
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
    EXPECT_EQ(read(folder.path() / "BACK.RTE"), "KXYZ\r\nABC\r\n");

    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText(" OPTIONS MENU: Enter parameter to change", 14));
    // The saved screen is back, scrolled up by the message area as it was.
    EXPECT_EQ(session.trimmedRow(6).substr(0, 11), "  TOTALS==>");
    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)", 24));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    EXPECT_EQ(session.trimmedRow(9).substr(0, 40), " <B> TAS  CRUISE = 118.0/135.7 (Kts/Mph)");

    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
    session.send(keys::ctrl('R'));
    ASSERT_TRUE(session.waitForText("The following Route files (.RTE) are available:", 2));
    EXPECT_EQ(session.trimmedRow(4), "BACK    .RTE");
    EXPECT_EQ(session.trimmedRow(6), "<S>elect a .RTE file,  <ESC> to abort");
    session.send("S");
    ASSERT_TRUE(session.waitForText("Enter Route file to use: ", 6));
    session.send("BACK\r");
    ASSERT_TRUE(session.waitForText("> BACK.RTE will be used: ^R to cancel", 7));
    EXPECT_TRUE(session.cell(7, 3).reverse || session.cell(7, 3).background == 15);
    session.send("\r");
    ASSERT_TRUE(session.waitForText("Enter Waypoints-->", 11));
    EXPECT_EQ(session.trimmedRow(11).rfind("Enter Waypoints-->│KXYZ │ABC  │▒▒▒▒▒│", 0), 0u);
    session.send("\r");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 9)) << session.output();
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(1).substr(66), "KXYZ to ABC");

    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)", 11));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("Q");
    ASSERT_TRUE(session.waitForText("QUIT PROGRAM? (Y/N)", 12));
    session.send("Y");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
}

TEST(OptionsEndToEnd, AQuitFromMoreOptionsLeavesItsQuestionOnTheScreen) {
    TemporaryFolder folder;
    write(folder.path() / "SAMPLE.APL", sourceFile("corvella/demo/SAMPLE.APL"));
    write(folder.path() / "DEFAULT.DAT", sourceFile("corvella/demo/DEFAULT.DAT"));
    write(folder.path() / "NAVAIDS.DAT", fixedFileOfOne(11, 21, 3, "ABC41000073000 1412.5"));
    write(folder.path() / "AIRPORT1.DAT", fixedFileOfOne(34, 22, 4, "XYZ 42000073000 101200"));

    SessionOptions options;
    options.workingDirectory = folder.path();
    TerminalSession session(programPath("corvella"), options);
    ASSERT_TRUE(session.waitForText("CORVELLA vers 4.1", 3)) << session.output();
    session.send(" ");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("\r\rABC\rKXYZ\r\r");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 9)) << session.output();
    session.send("OS");
    ASSERT_TRUE(session.waitForText("MORE OPTIONS menu", 2));
    session.send("Q");
    ASSERT_TRUE(session.waitForText("QUIT PROGRAM? (Y/N)", 12));
    session.send("y");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
    EXPECT_EQ(session.trimmedRow(12), std::string(29, ' ') + "QUIT PROGRAM? (Y/N)");
    EXPECT_FALSE(session.onAlternateScreen());
    EXPECT_TRUE(session.attributesReset());
}

} // namespace
} // namespace e2e
