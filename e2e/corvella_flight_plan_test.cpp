// The planner in a pseudo-terminal from PRIMARY DEFAULTS to a printed FLIGHT PLAN: a route of
// three fictional waypoints from small fixture files, looked up, planned, printed to LPT1 and
// left for PRIMARY DEFAULTS.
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

TEST(FlightPlanEndToEnd, ARouteIsPlannedAndPrinted) {
    TemporaryFolder folder;
    write(folder.path() / "SAMPLE.APL", sourceFile("corvella/demo/SAMPLE.APL"));
    write(folder.path() / "DEFAULT.DAT", sourceFile("corvella/demo/DEFAULT.DAT"));
    // The navaid ABC (112.5), the airport KXYZ at 1200 feet stored as XYZ, and the user's
    // point FARM in the line form the waypoint editor writes.
    write(folder.path() / "NAVAIDS.DAT", fixedFileOfOne(11, 21, 3, "ABC41000073000 1412.5"));
    write(folder.path() / "AIRPORT1.DAT", fixedFileOfOne(34, 22, 4, "XYZ 42000075000 101200"));
    write(folder.path() / "YOURDATA.DAT",
          "\"FARM \",\"41.300\",\" 74.150\",\" 12\",\"122.8\",\"1100\"\r\n" +
              std::string(16, '\x1a'));
    const std::string earlierPrintOut = "earlier print-out\r\n";
    write(folder.path() / "LPT1", earlierPrintOut);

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
    session.send("ABC\rFARM\rKXYZ\r\r");

    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 11)) << session.output();
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(1),
              "  SAMPLE.APL                *** FLIGHT PLAN ***                   ABC to KXYZ");
    EXPECT_EQ(session.trimmedRow(5),
              " ABC  112.5               OFF______       53.0     00000    41.000/073.000/+14");
    EXPECT_EQ(session.cursorRow(), 11);
    EXPECT_EQ(session.cursorColumn(), 51);

    session.send("P");
    ASSERT_TRUE(session.waitUntil([&] {
        return read(folder.path() / "LPT1").size() ==
               earlierPrintOut.size() + sourceFile("e2e/golden/flight_plan.prn").size();
    })) << read(folder.path() / "LPT1");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 11));
    EXPECT_EQ(read(folder.path() / "LPT1"),
              earlierPrintOut + sourceFile("e2e/golden/flight_plan.prn"));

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
