/*
 * Takes small routes and wind tables through the flight plan computation and compares the wind at
 * each fix and the ground speed and correction angle of the legs with figures worked by hand. The
 * route's positions are converted first; TableWinds then supplies the winds while
 * computeFlightPlanOnScreen fills the plan and writes its progress lines. Fixes and legs count
 * from 1 in the plan but from 0 in the expected lists. A table that matches no waypoint brings a
 * caution that waits for a key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvella/flightplan/leg_geometry.h"
#include "corvella/flightplan/plan_progress_screen.h"
#include "corvella/winds/table_winds.h"
#include "corvella/winds/wind_triangle.h"
#include "flight_plan_fixture.h"

namespace corvella {
namespace {

using testing::WaypointTexts;

// Fictional fixes due north of each other with no variation: AAA to BBB is 40 NM, BBB to
// CCC 60 NM.
const WaypointTexts aaa{"AAA", "40.000", "100.000", " 0"};
// Texts hold degrees, then minutes and tenths: 40.400 is 40°40.0', 40 minutes and so 40 NM north
// of AAA.
const WaypointTexts bbb{"BBB", "40.400", "100.000", " 0"};
const WaypointTexts ccc{"CCC", "41.400", "100.000", " 0"};
// At the place of BBB, but with a K in front, for the case whose table stores the station as ABC.
const WaypointTexts kabc{"KABC", "40.400", "100.000", " 0"};

// When flown is false the plan must mark the leg as having no solution, and the two figures are
// not compared.
struct LegResult {
    bool flown;
    float groundSpeed = 0;
    float correction = 0;
};

struct Case {
    const char* name;
    std::vector<WaypointTexts> route;
    std::vector<WindEntry> table;
    float cruiseAltitude;
    // Whether any table station met a waypoint of the route. It can be true with a wind near zero,
    // as in the calm case, so it is checked apart from the winds.
    bool matched;
    std::vector<Wind> fixWinds;  // fixes 1..N
    std::vector<LegResult> legs; // legs 1..N - 1; empty: not checked
};

// Solutions at the sample's 80 knots climb and 118 knots cruise, worked by hand.
constexpr float climbCross20 = 14.4775f;   // asin(20 / 80)
// Courses are due north, so a wind of 20 from 090 or 270 is all cross wind. The correction is
// positive for wind from the right (090) and negative from the left (270).
constexpr float cruiseCross20 = 9.7583f;   // asin(20 / 118)
constexpr float cruiseCrossGs = 116.2927f; // 118 cos(asin(20 / 118))

const Case cases[] = {
    {"one wind at the first fix only",
     {aaa, bbb, ccc},
     {{"AAA", 270, 20}},
     0,
     true,
     {{270, 20}, {270, 20}, {270, 20}},
     {{true, cruiseCrossGs, -climbCross20}, {true, cruiseCrossGs, -cruiseCross20}}},
    {"350/20 and 010/30 over 40 and 60 NM",
     {aaa, bbb, ccc},
     {{"CCC", 10, 30}, {"AAA", 350, 20}},
     0,
     true,
     {{350, 20}, {358, 24}, {10, 30}},
     {}},
    {"090 and 270 at the ends of a leg: a tail wind from 180 at its middle",
     {aaa, bbb},
     {{"AAA", 90, 20}, {"BBB", 270, 20}},
     0,
     true,
     {{90, 20}, {270, 20}},
     {{true, 138, 0}}},
    {"an empty station ends the table",
     {aaa, bbb},
     {{"XXX", 10, 10}, {"YYY", 10, 10}, {"", 0, 0}, {"ZZZ", 10, 10}, {"AAA", 90, 20}},
     0,
     false,
     {{0, 0}, {0, 0}},
     {{true, 118, 0}}},
    {"a station in lower case does not match",
     {aaa, bbb},
     {{"aaa", 90, 20}, {"bbb", 90, 20}},
     0,
     false,
     {{0, 0}, {0, 0}},
     {}},
    {"a station stored without its K matches the waypoint",
     {aaa, kabc},
     {{"ABC", 90, 20}},
     0,
     true,
     {{90, 20}, {90, 20}},
     {{true, cruiseCrossGs, climbCross20}}},
    {"a calm at the first fix only",
     {aaa, bbb, ccc},
     {{"AAA", 200, 0.1f}},
     0,
     true,
     {{200, 0.1f}, {200, 0}, {200, 0.1f}},
     // 0.05 knots from 200 at the middle of each leg: practically no wind.
     {{true, 118.047f, -0.0122f}, {true, 118.047f, -0.0083f}}},
    {"a climb that ends inside a leg keeps the climb's correction angle",
     {aaa, bbb},
     {{"AAA", 90, 20}},
     6500, // 10 minutes at 650 feet per minute
     true,
     {{90, 20}, {90, 20}},
     {{true, 100.0966f, climbCross20}}},
    {"a cross wind the cruise cannot fly against: the leg has no solution",
     {aaa, bbb, ccc},
     {{"CCC", 90, 150}, {"AAA", 90, 150}},
     0,
     true,
     {{90, 150}, {90, 150}, {90, 150}},
     {{false}, {false}}},
};

TEST(TableWinds, WindsOfThePlanComputation) {
    for (const Case& c : cases) {
        ProgramState state =
            testing::windPlanState(testing::makeRoute(c.route, c.cruiseAltitude), "ON", c.table);
        // Must come before the computation, which works out the legs from these converted
        // positions.
        convertPositions(state.flightPlan, state.route);
        pc::testing::ScriptedMachine pc;
        pc.type("\r"); // for the caution when nothing matched
        TableWinds winds(state.windTable);
        computeFlightPlanOnScreen(pc.console, state, winds);

        const FlightPlan& plan = state.flightPlan;
        EXPECT_EQ(plan.windsMatched, c.matched) << c.name;
        // The plan's arrays start at fix 1, the expected list at 0, hence k - 1. The count comes
        // from the list, so a case checks as many fixes as it names.
        for (std::size_t k = 1; k <= c.fixWinds.size(); ++k) {
            EXPECT_NEAR(plan.fixWindDirection[k], c.fixWinds[k - 1].direction, 1e-4)
                << c.name << ", fix " << k;
            EXPECT_NEAR(plan.fixWindSpeed[k], c.fixWinds[k - 1].speed, 1e-4)
                << c.name << ", fix " << k;
        }
        for (std::size_t i = 1; i <= c.legs.size(); ++i) {
            const FlightPlanLeg& leg = plan.legs[i];
            const LegResult& expected = c.legs[i - 1];
            EXPECT_EQ(leg.noSolution, !expected.flown) << c.name << ", leg " << i;
            // An unsolvable leg has no meaningful speed or angle to compare; the flag just checked
            // is its whole result.
            if (!expected.flown) continue;
            EXPECT_NEAR(leg.groundSpeed, expected.groundSpeed, 0.01) << c.name << ", leg " << i;
            EXPECT_NEAR(leg.windCorrectionAngle, expected.correction, 0.01)
                << c.name << ", leg " << i;
        }
    }
}

TEST(TableWinds, IntegrationAndCautionLines) {
    // Only the middle fix has a wind, which is enough for a match, so row 5 stays empty where the
    // caution would stand.
    ProgramState state =
        testing::windPlanState(testing::makeRoute({aaa, bbb, ccc}, 0), "ON", {{"BBB", 90, 20}});
    convertPositions(state.flightPlan, state.route);
    pc::testing::ScriptedMachine pc;
    TableWinds winds(state.windTable);
    computeFlightPlanOnScreen(pc.console, state, winds);
    EXPECT_EQ(pc.rows(1, 5), (std::vector<std::string>{
                                 "",
                                 "Assembling Flight Plan data...",
                                 "Assembling wind data...",
                                 "Integrating wind data into Flight Plan...",
                                 "",
                             }));

    // Renames the table's one entry, counted from 1, to a station off the route. The same winds
    // object is used again below, so it has to see the changed table and not an earlier copy.
    state.windTable.entry(1).station = "DDD";
    pc::testing::ScriptedMachine unmatched;
    // Answers the caution, so that the computation returns and run gives 0.
    unmatched.type("\r");
    EXPECT_EQ(unmatched.run([&](pc::Machine& machine) {
        computeFlightPlanOnScreen(machine.console, state, winds);
    }),
              0);
    EXPECT_EQ(unmatched.trimmedRow(5), "CAUTION: NO WINDS were found for waypoints entered...");
    EXPECT_EQ(unmatched.backend.bells, 1);
}

} // namespace
} // namespace corvella
