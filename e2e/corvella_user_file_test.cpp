// The planner in a pseudo-terminal: a waypoint entered by its coordinates is added to
// YOURDATA.DAT from the PROGRAM CONTROL MENU with ^W, and the next plan finds it by lookup.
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

bool anyRowHolds(const TerminalSession& session, std::string_view text) {
    for (const std::string& row : session.screen())
        if (row.find(text) != std::string::npos) return true;
    return false;
}

TEST(UserFileEndToEnd, AWaypointEnteredByHandIsAddedAndFoundInTheNextPlan) {
    TemporaryFolder folder;
    write(folder.path() / "SAMPLE.APL", sourceFile("corvella/demo/SAMPLE.APL"));
    write(folder.path() / "DEFAULT.DAT", sourceFile("corvella/demo/DEFAULT.DAT"));
    // The fictional navaid ABC; ZZZ is known to no file yet. YOURDATA.DAT as the editor
    // writes it, ending in Ctrl-Z bytes.
    write(folder.path() / "NAVAIDS.DAT", fixedFileOfOne(11, 21, 3, "ABC41000073000 1412.5"));
    write(folder.path() / "AIRPORT1.DAT", fixedFileOfOne(34, 22, 4, "XYZ 42000075000 101200"));
    const std::string farmLine = "\"FARM \",\"41.300\",\" 74.150\",\" 12\",\"122.8\",\"1100\"\r\n";
    write(folder.path() / "YOURDATA.DAT", farmLine + std::string(16, '\x1a'));

    SessionOptions options;
    options.workingDirectory = folder.path();
    TerminalSession session(programPath("corvella"), options);
    ASSERT_TRUE(session.waitForText("CORVELLA vers 4.1", 3)) << session.output();
    session.send(" ");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("Cruise Altitude--> 5000 <--default", 9));
    session.send("ABC\rZZZ\r\r");
    ASSERT_TRUE(session.waitForText("Waypoint * ZZZ   * not found.", 15)) << session.output();
    session.send("E");
    ASSERT_TRUE(session.waitForText("   Enter as DEGREES, MINUTES & dECIMAL minutes (DD.MMd)", 18));
    session.send("41.230\r73.500\r\r122.8\r850\r");
    // The question runs on past column 80 onto the next row.
    ASSERT_TRUE(session.waitForText("Are entries corre"));
    session.send("Y");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?")) << session.output();

    // The write toggle of SAMPLE.APL is OFF: leaving the plan shows the reminder.
    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)"));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("<RET> to continue...", 5));
    EXPECT_EQ(read(folder.path() / "YOURDATA.DAT"), farmLine + std::string(16, '\x1a'));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("P");
    ASSERT_TRUE(session.waitForText("*** PROGRAM CONTROL(^) MENU ***", 2));
    session.send(keys::ctrl('W'));
    ASSERT_TRUE(session.waitForText(" (ON)   ^W  Write (add) to YOURDATA.DAT", 11))
        << session.output();

    EXPECT_EQ(read(folder.path() / "YOURDATA.DAT"),
              farmLine + "\"ZZZ \",\"41.230\",\"73.500\",\"14\",\"122.8\",\"850 \"\r\n");
    EXPECT_EQ(read(folder.path() / "YOURDATA.OLD"), farmLine + std::string(16, '\x1a'));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "COPY"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "YOURDATA.000"));

    // The next plan finds ZZZ by lookup.
    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("Cruise Altitude--> 5000 <--default", 9));
    session.send("ABC\rZZZ\r\r");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?")) << session.output();
    EXPECT_FALSE(anyRowHolds(session, "not found"));
    EXPECT_TRUE(anyRowHolds(session, " ZZZ  122.8")) << session.output();
    EXPECT_TRUE(anyRowHolds(session, "41.230/ 73.500/+14")) << session.output();
}

} // namespace
} // namespace e2e
