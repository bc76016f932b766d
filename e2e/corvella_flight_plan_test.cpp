// The planner in a pseudo-terminal from PRIMARY DEFAULTS to a printed FLIGHT PLAN: a route of
// three fictional waypoints from small fixture files, looked up, planned, printed to LPT1 and
// left for PRIMARY DEFAULTS.
#include <gtest/gtest.h>
#include <string>

#include "e2e/corvella_fixture.h"

namespace e2e {
namespace {

TEST(FlightPlanEndToEnd, ARouteIsPlannedAndPrinted) {
    TemporaryFolder folder;
    copyDemoFiles(folder.path());
    // The navaid ABC (112.5), the airport KXYZ at 1200 feet stored as XYZ, and the user's
    // point FARM in the line form the waypoint editor writes.
    writeNavaidFile(folder.path(), "ABC41000073000 1412.5");
    writeAirportFile(folder.path(), "XYZ 42000075000 101200");
    writeFile(folder.path() / "YOURDATA.DAT",
              "\"FARM \",\"41.300\",\" 74.150\",\" 12\",\"122.8\",\"1100\"\r\n" +
                  std::string(16, '\x1a'));
    const std::string earlierPrintOut = "earlier print-out\r\n";
    writeFile(folder.path() / "LPT1", earlierPrintOut);

    TerminalSession session = startPlanner(folder.path());
    ASSERT_TRUE(passTitlePanel(session));
    ASSERT_TRUE(typeRoute(session, "6500", {"ABC", "FARM", "KXYZ"}));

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
        return readFile(folder.path() / "LPT1").size() ==
               earlierPrintOut.size() + sourceFile("e2e/golden/flight_plan.prn").size();
    })) << readFile(folder.path() / "LPT1");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?", 11));
    EXPECT_EQ(readFile(folder.path() / "LPT1"),
              earlierPrintOut + sourceFile("e2e/golden/flight_plan.prn"));

    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)", 13));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    ASSERT_TRUE(quitPlanner(session));
}

} // namespace
} // namespace e2e
