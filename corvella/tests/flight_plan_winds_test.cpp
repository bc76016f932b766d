#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight_plan_fixture.h"

namespace corvella {
namespace {

using testing::FlightPlanRun;

// Fictional fixes due north of each other, variation 10 west: legs of 40 and 60 NM on a
// magnetic course of 010.
Route northboundRoute() {
    return testing::makeRoute({{"AAA", "40.000", "100.000", " 10"},
                               {"BBB", "40.400", "100.000", " 10"},
                               {"CCC", "41.400", "100.000", " 10"}},
                              0);
}

ProgramState windState(const char* toggle, const std::vector<WindEntry>& table) {
    return testing::windPlanState(northboundRoute(), toggle, table);
}

// Columns 47 to 59 of a table row: ground speed, wind at the fix, correction angle.
std::string windColumns(const FlightPlanRun& pc, int row) {
    return pc.row(row).substr(46, 13);
}

TEST(FlightPlanWinds, TheTableShowsMagneticWindsAndCorrectionAngles) {
    // Fix 2 interpolates 358/24. Leg 1 flies 354/22 at its middle: at 80 knots x = -0.0287
    // (-1.6 degrees, shown -02), and 118 cos(1.1) - 22 cos(6) = 96.1 knots at cruise; leg 2
    // flies 004/27: +0.9 degrees and 118 cos(0.9) - 27 cos(4) = 91.1 knots.
    ProgramState state = windState("ON", {{"AAA", 350, 20}, {"CCC", 10, 30}});
    FlightPlanRun pc;
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(1),
              "  SAMPLE.APL                *** FLIGHT PLAN ***                   AAA to CCC");
    EXPECT_EQ(pc.row(5).substr(46, 10), "     36020");
    EXPECT_EQ(windColumns(pc, 7), "  96 00824-02");
    EXPECT_EQ(windColumns(pc, 9), "  91 02030+01");
    EXPECT_EQ(pc.row(7).substr(13, 3), "010");
}

TEST(FlightPlanWinds, NoStationMatchedGivesTheCautionThenAZeroWindTable) {
    ProgramState state = windState("ON", {{"XXX", 350, 20}});
    FlightPlanRun caution;
    caution.type("x");
    EXPECT_EQ(caution.start(state), -1);
    EXPECT_EQ(caution.rows(1, 9), (std::vector<std::string>{
                                      "",
                                      "Assembling Flight Plan data...",
                                      "",
                                      "",
                                      "CAUTION: NO WINDS were found for waypoints entered...",
                                      "         ZERO wind flight plan is being generated.",
                                      "         Recheck the WIND TABLE.",
                                      "",
                                      "...<RET> to continue",
                                  }));
    EXPECT_EQ(caution.backend.bells, 1);

    FlightPlanRun table;
    table.type("\r");
    EXPECT_EQ(table.start(state), -1);
    EXPECT_EQ(windColumns(table, 7), " 118 00000+00");
    EXPECT_EQ(windColumns(table, 9), " 118 00000+00");
}

TEST(FlightPlanWinds, WithTheToggleOffTheTableIsNotUsed) {
    ProgramState state = windState("OFF", {{"AAA", 350, 20}, {"CCC", 10, 30}});
    FlightPlanRun pc;
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.backend.bells, 0);
    EXPECT_EQ(windColumns(pc, 7), " 118 00000+00");
    EXPECT_FALSE(state.flightPlan.windsMatched);
}

TEST(FlightPlanWinds, ALegWithoutASolutionKeepsTheColumns) {
    ProgramState state = windState("ON", {{"AAA", 100, 150}});
    FlightPlanRun pc;
    EXPECT_EQ(pc.start(state), -1);
    // 150 knots across a course flown at 80 and 118 knots: no time, fuel, speed or angle,
    // and the wind in the overflow form, a blank between it and the angle's dashes.
    EXPECT_EQ(pc.trimmedRow(7).substr(20), " -:-- ____/____ --.-  --.- --- 110%150 ---");
    EXPECT_EQ(pc.trimmedRow(11).substr(0, 50),
              "  TOTALS==>      100 -:--           --.-  --.- ---");
}

} // namespace
} // namespace corvella
