// The planner in a pseudo-terminal: a route typed on WAYPOINT ENTRY is looked up in small
// fixture files, one waypoint entered by hand, to the end of the FINDING pass.
#include <gtest/gtest.h>
#include <string>

#include "e2e/corvella_fixture.h"

namespace e2e {
namespace {

TEST(WaypointsEndToEnd, ARouteIsFoundWithOneWaypointEnteredByHand) {
    TemporaryFolder folder;
    copyDemoFiles(folder.path());
    // Fictional points: the navaid ABC and the airport KXYZ, stored as XYZ.
    writeNavaidFile(folder.path(), "ABC41000073000 1412.5");
    writeAirportFile(folder.path(), "XYZ 45000077000 101200");
    writeFile(folder.path() / "YOURDATA.DAT", "");

    TerminalSession session = startPlanner(folder.path());
    ASSERT_TRUE(passTitlePanel(session));
    ASSERT_TRUE(typeRoute(session, "", {"ABC", "ZZZ", "KXYZ"}));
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
