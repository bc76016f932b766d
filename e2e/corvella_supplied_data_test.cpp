// The planner in a pseudo-terminal with the navigation data supplied on drive B: of the build
// tree: a short real route from Albany over the Gardner VOR-DME to Boston Logan, looked up and
// planned. The expected texts come from the source table tools/navdata/data/us.csv.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "e2e/terminal_session.h"

namespace e2e {
namespace {

std::string sourceFile(const std::string& relative) {
    std::ifstream in(std::string(CORVELLA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(SuppliedDataEndToEnd, ARealRouteIsLookedUpOnDriveBAndPlanned) {
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(CORVELLA_SHARE_DIR) / "NAVAIDS.DAT"));
    // Only the airplane files in the current directory: every data file is read from drive B:.
    TemporaryFolder folder;
    write(folder.path() / "SAMPLE.APL", sourceFile("corvella/demo/SAMPLE.APL"));
    write(folder.path() / "DEFAULT.DAT", sourceFile("corvella/demo/DEFAULT.DAT"));

    SessionOptions options;
    options.workingDirectory = folder.path();
    TerminalSession session(programPath("corvella"), options);
    ASSERT_TRUE(session.waitForText("CORVELLA vers 4.1", 3)) << session.output();
    session.send(" ");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("\r");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1));
    session.send("5500\r");
    ASSERT_TRUE(session.waitForText("Cruise Altitude--> 5500", 9));
    session.send("KALB\rGDM\rKBOS\r\r");

    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 11)) << session.output();
    session.waitForQuiet();
    EXPECT_EQ(session.bells(), 0);
    EXPECT_EQ(session.trimmedRow(1),
              "  SAMPLE.APL                *** FLIGHT PLAN ***                   KALB to KBOS");
    // Albany International, 285 ft, 13 W.
    EXPECT_EQ(session.trimmedRow(5),
              " KALB -----               OFF______       53.0     00000    42.449/073.481/+13");
    EXPECT_EQ(session.trimmedRow(6), "e285");
    // GARDNER VOR-DME 110.60: magnetic course 112, 78 NM along the rhumb line.
    EXPECT_TRUE(startsWith(session.trimmedRow(7), " GDM  110.6  112  78")) << session.row(7);
    EXPECT_TRUE(endsWith(session.trimmedRow(7), " 42.328/072.035/+14")) << session.row(7);
    EXPECT_EQ(session.trimmedRow(8), "");
    // Boston Logan, 20 ft: 117 magnetic, 48 NM.
    EXPECT_TRUE(startsWith(session.trimmedRow(9), " KBOS -----  117  48")) << session.row(9);
    EXPECT_TRUE(endsWith(session.trimmedRow(9), " 42.219/071.003/+14")) << session.row(9);
    EXPECT_EQ(session.trimmedRow(10), "e20");
    EXPECT_TRUE(startsWith(session.trimmedRow(11), "  TOTALS==>      126 ")) << session.row(11);

    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)", 13));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    session.send("Q");
    ASSERT_TRUE(session.waitForText("QUIT PROGRAM? (Y/N)", 12));
    session.send("Y");
    auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
}

} // namespace
} // namespace e2e
