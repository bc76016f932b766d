// The figures of whole plans against an independent computation: every route of
// reference/flight_plan_cases.txt is planned and printed, and the fix winds, the figures of
// every leg, the totals and every printed line are compared with the values that
// reference/flight_plan_reference.py worked out from the planning rules in 32-bit arithmetic
// (reference/flight_plan_expected.h; regenerate it with the script's --cpp option).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvella/flightplan/flight_plan_printout.h"
#include "corvella/flightplan/leg_geometry.h"
#include "corvella/flightplan/plan_progress_screen.h"
#include "corvella/tests/reference/flight_plan_expected.h"
#include "corvella/winds/table_winds.h"
#include "flight_plan_fixture.h"
#include "pc/scripted.h"

namespace corvella {
namespace {

using testing::printedLines;
using testing::ReferencePlanCase;

// Builds the state that the screens would otherwise have filled, with the case's figures both in
// the present airplane and in the plan figures.
ProgramState stateOf(const ReferencePlanCase& c) {
    ProgramState state;
    state.presentAirplane.name = c.airplane;
    state.presentAirplane.figures = c.figures;
    state.planFigures = c.figures;
    state.flags.windToggle = c.windToggle ? "ON" : "OFF";
    state.flags.fuelInPounds = c.fuelInPounds;
    state.flags.fuelDensity = c.fuelDensity;
    state.flags.latLonVarToggle = c.latLonVar ? "ON" : "OFF";
    state.route.cruiseAltitude = c.cruiseAltitude;
    for (const auto& w : c.waypoints) {
        // The count is raised before it is used as the index, so the first waypoint lands in
        // element 1 and the count ends equal to the last slot used.
        Waypoint& waypoint = state.route.waypoints[static_cast<std::size_t>(++state.route.count)];
        waypoint = {.ident = w.ident,
                    .identPrefix = w.identPrefix,
                    .latText = w.latText,
                    .lonText = w.lonText,
                    .varText = w.varText,
                    .freqText = w.freqText,
                    .elevText = w.elevText};
    }
    // Entries are numbered from 1 and filled without gaps, because station matching stops at the
    // first free entry.
    int entry = 0;
    for (const auto& wind : c.windTable)
        state.windTable.entry(++entry) = {wind.station, wind.direction, wind.velocity};
    return state;
}

TEST(FlightPlanFigures, AgreeWithTheReferenceComputation) {
    for (const ReferencePlanCase& c : testing::referencePlanCases) {
        SCOPED_TRACE(c.name);
        ProgramState state = stateOf(c);
        pc::testing::ScriptedMachine machine;
        machine.type("\r\r"); // the caution when no wind matched
        machine.run([&](pc::Machine& m) {
            // The positions must be converted first: the computation works on the flight plan held
            // in the state, and the printout is then made from that same state.
            convertPositions(state.flightPlan, state.route);
            TableWinds winds(state.windTable);
            computeFlightPlanOnScreen(m.console, state, winds);
            // A failed ASSERT here returns only from the lambda, not from the test, so the
            // comparisons below still run and report their own differences.
            ASSERT_TRUE(printFlightPlan(m.printer, planTableOf(state)));
        });
        const FlightPlan& plan = state.flightPlan;
        EXPECT_EQ(plan.climbMinutes, c.climbMinutes);
        EXPECT_EQ(plan.windsMatched, c.windsMatched);
        // The sizes are checked before the loop, since each waypoint must have its own reference
        // wind. The plan counts fixes and legs from 1 and the reference from 0, so fix 1 is
        // compared with fixWinds[0]. A failure here ends the whole test, later cases included.
        ASSERT_EQ(c.fixWinds.size(), c.waypoints.size());
        for (std::size_t k = 1; k <= c.fixWinds.size(); ++k) {
            SCOPED_TRACE("fix " + std::to_string(k));
            EXPECT_FLOAT_EQ(plan.fixWindDirection[k], c.fixWinds[k - 1].direction);
            EXPECT_FLOAT_EQ(plan.fixWindSpeed[k], c.fixWinds[k - 1].speed);
        }
        for (std::size_t i = 1; i <= c.legs.size(); ++i) {
            SCOPED_TRACE("leg " + std::to_string(i));
            const FlightPlanLeg& leg = plan.legs[i];
            const testing::ReferenceLeg& expected = c.legs[i - 1];
            // Every reference leg is expected to have a solution; a leg flagged without one fails
            // even if its figures happen to agree.
            EXPECT_FALSE(leg.noSolution);
            EXPECT_FLOAT_EQ(leg.planDistance, expected.planDistance);
            EXPECT_FLOAT_EQ(leg.magneticCourse, expected.magneticCourse);
            EXPECT_FLOAT_EQ(leg.groundSpeed, expected.groundSpeed);
            EXPECT_FLOAT_EQ(leg.windCorrectionAngle, expected.windCorrectionAngle);
            EXPECT_EQ(leg.legMinutes, expected.legMinutes);
            // An absent fuel figure is compared as -999, so it agrees only where the reference
            // also holds -999, and a figure missing on one side alone shows up as a difference.
            EXPECT_FLOAT_EQ(leg.legFuel.value_or(-999), expected.legFuel);
            EXPECT_FLOAT_EQ(leg.fuelOnBoard.value_or(-999), expected.fuelOnBoard);
        }
        EXPECT_EQ(plan.totals.distance, c.totalDistance);
        EXPECT_EQ(plan.totals.minutes, c.totalMinutes);
        EXPECT_FLOAT_EQ(plan.totals.fuelUsed.value_or(-999), c.fuelUsed);
        EXPECT_EQ(plan.totals.averageGroundSpeed, c.averageGroundSpeed);
        // Whole vectors are compared, so a missing, extra or misplaced line fails as well as a
        // wrong one.
        EXPECT_EQ(printedLines(machine.printerPort.bytes),
                  std::vector<std::string>(c.printedLines.begin(), c.printedLines.end()));
    }
}

} // namespace
} // namespace corvella
