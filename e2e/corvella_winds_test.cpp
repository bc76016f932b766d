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

TEST(CorvellaWindsEndToEnd, APlanFlownThroughTheWindsOfTheTable) {
    e2e::TemporaryFolder folder;
    copyDemoFile(folder.path(), "SAMPLE.APL");
    copyDemoFile(folder.path(), "DEFAULT.DAT");
    // Fictional points: the navaid ABC and the airport KXYZ, stored as XYZ.
    write(folder.path() / "NAVAIDS.DAT", fixedFileOfOne(11, 21, 3, "ABC41000073000 1412.5"));
    write(folder.path() / "AIRPORT1.DAT", fixedFileOfOne(34, 22, 4, "XYZ 45000077000 101200"));
    write(folder.path() / "YOURDATA.DAT", "");
    e2e::SessionOptions options;
    options.workingDirectory = folder.path();
    e2e::TerminalSession session(e2e::programPath("corvella"), options);

    ASSERT_TRUE(session.waitForText("...any key to continue", 19));
    session.send("x");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("W");
    ASSERT_TRUE(session.waitForText("*** WIND ENTRY ***", 1));
    session.send("ABC\r350\r20\rKXYZ\r10\r30\r\r");
    ASSERT_TRUE(session.waitForText(" 2) XYZ      010        30", 6));
    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));

    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("Cruise Altitude--> 5000 <--default", 9));
    session.send("ABC\rKXYZ\r\r");
    ASSERT_TRUE(session.waitForText("<P>rint <O>ptions or <ESC>?")) << session.output();
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(1).substr(28),
              "*** FLIGHT PLAN ***                   ABC to KXYZ");
    // Magnetic winds: 350 + 14 west is 004 at ABC, 010 + 10 west is 020 at KXYZ. The leg's
    // true course is 338 - 14 = 324, and the wind at its middle, 000/25, comes from 36
    // degrees right of it: the climb's 80 knots give asin(25 sin 36 / 80) = +10.6 degrees.
    EXPECT_EQ(session.trimmedRow(5).substr(46, 10), "     00420");
    EXPECT_EQ(session.trimmedRow(7).substr(13, 3), "338");
    EXPECT_EQ(session.trimmedRow(7).substr(50, 9), " 02030+11");

    session.send("P");
    ASSERT_TRUE(session.waitUntil(
        [&] { return fileText(folder.path() / "LPT1").find("IAS  CRUISE") != std::string::npos; }));
    std::string printed = fileText(folder.path() / "LPT1");
    EXPECT_NE(printed.find(session.trimmedRow(7).substr(0, 59)), std::string::npos) << printed;

    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("Return to PRIMARY DEFAULTS Screen? (Y/N)"));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    EXPECT_NE(session.trimmedRow(2).find("Wind toggle is (ON)"), std::string::npos);
    session.send("Q");
    ASSERT_TRUE(session.waitForText("QUIT PROGRAM? (Y/N)", 12));
    session.send("Y");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
}

} // namespace
