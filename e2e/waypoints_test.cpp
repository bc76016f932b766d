// The planner in a pseudo-terminal: a route typed on WAYPOINT ENTRY is looked up in small
// fixture files, one waypoint entered by hand, to the end of the FINDING pass.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "corvella/tests/navigation_fixture.h"
#include "e2e/terminal_session.h"

namespace e2e {
namespace {

namespace fixture = corvella::testing;

// The stream is a temporary, flushed and closed at the end of the statement, so the file is
// complete before the planner starts.
void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, not an error.
std::string demoFile(const std::string& name) {
    std::ifstream in(std::string(CORVELLA_SOURCE_DIR) + "/corvella/demo/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks once at the screen as last read and does not wait, so call it after a wait. Rows come
// trimmed: blanks at the end of text match only if something follows them.
bool anyRowHolds(const TerminalSession& session, std::string_view text) {
    for (const std::string& row : session.screen())
        if (row.find(text) != std::string::npos) return true;
    return false;
}

// ABC is supplied as a navaid and XYZ as an airport, while ZZZ is given to neither, so the search
// stops there and asks.
TEST(WaypointsEndToEnd, ARouteIsFoundWithOneWaypointEnteredByHand) {
    TemporaryFolder folder;
    write(folder.path() / "SAMPLE.APL", demoFile("SAMPLE.APL"));
    write(folder.path() / "DEFAULT.DAT", demoFile("DEFAULT.DAT"));
    write(folder.path() / "NAVAIDS.DAT",
          fixture::navaidFile({fixture::navaid("ABC", "41000", "073000", " 14", "12.5")}));
    write(folder.path() / "AIRPORT1.DAT",
          fixture::airportFile({fixture::airport("XYZ", "45000", "077000", " 10", "1200")}));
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

    // The last return is an empty entry that closes the list of three names.
    session.send("ABC\rZZZ\rKXYZ\r\r");
    ASSERT_TRUE(session.waitForText("Waypoint * ZZZ   * not found.", 15)) << session.output();
    // The two blanks at the end survive trimming only because more text follows on the row; substr
    // leaves that text out of the comparison.
    EXPECT_EQ(session.trimmedRow(14).substr(0, 16), "FINDING -->ZZZ  ");
    EXPECT_EQ(session.trimmedRow(16), "Do you wish to <C>orrect entry, <E>nter coordinates, "
                                      "<R>estart, or <S>earch?");

    session.send("E");
    ASSERT_TRUE(session.waitForText("   Enter as DEGREES, MINUTES & dECIMAL minutes (DD.MMd)", 18));
    // By the prompt's DD.MMd, 41.230 means 41 degrees 23.0 minutes and 73.500 means 73 degrees
    // 50.0 minutes. The three extra returns answer the following prompts with nothing typed.
    session.send("41.230\r73.500\r\r\r\r");
    ASSERT_TRUE(session.waitForText("Are entries correct?"));
    session.send("Y");

    // The pass ends on the last waypoint; once the flight plan follows, its heading shows.
    ASSERT_TRUE(session.waitUntil([&] {
        // rfind with position 0 can match only at the start of the row.
        return session.trimmedRow(14).rfind("FINDING -->KXYZ", 0) == 0 ||
               anyRowHolds(session, "*** FLIGHT PLAN ***");
    })) << session.output();
    if (!anyRowHolds(session, "*** FLIGHT PLAN ***")) {
        for (int row = 15; row <= 25; ++row)
            EXPECT_EQ(session.trimmedRow(row), "") << "row " << row;
        // Names are padded to five characters between the lines of the box.
        EXPECT_NE(session.trimmedRow(11).find("│ABC  │ZZZ  │KXYZ │"), std::string::npos);
    }
    // Checks the screen, not output(), which still holds the earlier message about ZZZ.
    EXPECT_FALSE(anyRowHolds(session, "not found"));
    EXPECT_FALSE(anyRowHolds(session, "CAUTION"));
}

} // namespace
} // namespace e2e
