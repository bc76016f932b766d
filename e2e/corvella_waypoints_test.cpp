// The planner in a pseudo-terminal: a route typed on WAYPOINT ENTRY is looked up in small
// fixture files, one waypoint entered by hand, to the end of the FINDING pass.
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

std::string demoFile(const std::string& name) {
    std::ifstream in(std::string(CORVELLA_SOURCE_DIR) + "/corvella/demo/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool anyRowHolds(const TerminalSession& session, std::string_view text) {
    for (const std::string& row : session.screen())
        if (row.find(text) != std::string::npos) return true;
    return false;
}

TEST(WaypointsEndToEnd, ARouteIsFoundWithOneWaypointEnteredByHand) {
    TemporaryFolder folder;
    write(folder.path() / "SAMPLE.APL", demoFile("SAMPLE.APL"));
    write(folder.path() / "DEFAULT.DAT", demoFile("DEFAULT.DAT"));
    // Fictional points: the navaid ABC and the airport KXYZ, stored as XYZ.
    write(folder.path() / "NAVAIDS.DAT", fixedFileOfOne(11, 21, 3, "ABC41000073000 1412.5"));
    write(folder.path() / "AIRPORT1.DAT", fixedFileOfOne(34, 22, 4, "XYZ 45000077000 101200"));
    write(folder.path() / "YOURDATA.DAT", "");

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

    session.send("ABC\rZZZ\rKXYZ\r\r");
    ASSERT_TRUE(session.waitForText("Waypoint * ZZZ   * not found.", 15)) << session.output();
    EXPECT_EQ(session.trimmedRow(14).substr(0, 16), "FINDING -->ZZZ  ");
    EXPECT_EQ(session.trimmedRow(16), "Do you wish to <C>orrect entry, <E>nter coordinates, "
                                      "<R>estart, or <S>earch?");

    session.send("E");
    ASSERT_TRUE(session.waitForText("   Enter as DEGREES, MINUTES & dECIMAL minutes (DD.MMd)", 18));
    session.send("41.230\r73.500\r\r\r\r");
    ASSERT_TRUE(session.waitForText("Are entries correct?"));
    session.send("Y");

    // The pass ends on the last waypoint; once the flight plan follows, its heading shows.
    ASSERT_TRUE(session.waitUntil([&] {
        return session.trimmedRow(14).rfind("FINDING -->KXYZ", 0) == 0 ||
               anyRowHolds(session, "*** FLIGHT PLAN ***");
    })) << session.output();
    if (!anyRowHolds(session, "*** FLIGHT PLAN ***")) {
        for (int row = 15; row <= 25; ++row)
            EXPECT_EQ(session.trimmedRow(row), "") << "row " << row;
        EXPECT_NE(session.trimmedRow(11).find("│ABC  │ZZZ  │KXYZ │"), std::string::npos);
    }
    EXPECT_FALSE(anyRowHolds(session, "not found"));
    EXPECT_FALSE(anyRowHolds(session, "CAUTION"));
}

} // namespace
} // namespace e2e
