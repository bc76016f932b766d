/*
 * Checks the times, fuel figures and totals that computeLegLog works out from leg distances and
 * ground speeds. A table of cases supplies the plan figures, the elevations and the legs; the test
 * writes distance and speed straight into the plan, so no positions are turned into distances. The
 * climb minutes have to be in the plan first, because the first leg's fuel draws on them. Figures
 * that cannot be known are empty optionals, and the cases pin down how far such a gap spreads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "corvella/flightplan/leg_log.h"
#include "corvella/flightplan/profile.h"
#include "flight_plan_fixture.h"

namespace corvella {
namespace {

using Figure = std::optional<float>;
constexpr std::nullopt_t none = std::nullopt;

struct LegInput {
    float distance;
    float groundSpeed;
    bool noSolution = false;
};

// The cases fill these fields by position, so their order matters. The three vectors need one
// entry per leg, as the test indexes them by leg number without checking their length.
struct LogCase {
    const char* what;
    PlanFigures figures;
    float cruiseAltitude;
    const char* departureElevation;
    const char* destinationElevation;
    std::vector<LegInput> legs;
    std::vector<Figure> minutes, fuel, fuelOnBoard;
    Figure totalMinutes, totalUsed, totalOnBoard, averageGroundSpeed;
    float totalDistance;
};

// 500 feet per minute both ways, 50 gallons with 1.4 for taxi, burns of 0.2, 0.15 and 0.1
// gallons per minute; cruise at 5000 feet from and to sea level gives a 10-minute climb
// (0.5 gallon extra) and a 10-minute descent (0.5 gallon less).
PlanFigures roundFigures() {
    // In the first case a leg of 60 miles at 120 knots takes 30 minutes and burns 30 x 0.15 = 4.5.
    // The first leg adds 1.4 for taxi and 10 x (0.2 - 0.15) = 0.5, giving 6.4; the last one saves
    // 10 x (0.15 - 0.1) = 0.5, giving 4.0.
    PlanFigures f;
    f.tasClimb = 90;
    f.tasCruise = 120;
    f.rateOfClimb = 500;
    f.rateOfDescent = 500;
    f.blockFuel = 50;
    f.fuelTaxi = 1.4f;
    f.burnClimb = 0.2f;
    f.burnCruise = 0.15f;
    f.burnDescent = 0.1f;
    return f;
}

// Takes the figures by value and picks the field through a member pointer, so calls can be nested
// and the set passed in stays as it was for the other cases.
PlanFigures with(PlanFigures f, float PlanFigures::*figure, float value) {
    f.*figure = value;
    return f;
}

// Drops the taxi fuel too, leaving just the cruise burn on the first leg. The rate of descent
// stays, so a cruise above the destination still saves fuel on the last leg.
PlanFigures noClimb(PlanFigures f) {
    f.rateOfClimb = 0;
    f.fuelTaxi = 0;
    return f;
}

// An elevation left blank counts as 0 feet.
const char* const seaLevel = "     ";

std::vector<LogCase> logCases() {
    // Cases that want no descent put the destination at e5000, level with the cruise altitude, so
    // the last leg keeps its plain cruise burn of 20 x 0.15 = 3.0.
    const PlanFigures f = roundFigures();
    // Minutes are rounded per leg and the fuel follows the rounded time: 59.6 miles at 60 knots
    // give 60 minutes and 9.0 gallons. Fuel is rounded to a tenth, with 15 x 0.15 = 2.25 becoming
    // 2.3. An unsolved leg has no minutes or fuel, and fuel on board stays unknown from there on,
    // though later legs still get their own fuel.
    return {
        {"taxi and climb extra on the first leg only, descent on the last",
         f,
         5000,
         seaLevel,
         seaLevel,
         {{60, 120}, {60, 120}, {60, 120}},
         {30, 30, 30},
         {6.4f, 4.5f, 4.0f},
         {43.6f, 39.1f, 35.1f},
         90,
         14.9f,
         35.1f,
         120,
         180},
        {"a leg just under an hour takes 60 minutes",
         noClimb(f),
         0,
         seaLevel,
         seaLevel,
         {{59.6f, 60}, {30, 60}},
         {60, 30},
         {9.0f, 4.5f},
         {41.0f, 36.5f},
         90,
         13.5f,
         36.5f,
         60,
         90},
        {"the climb extra uses the unrounded climb time",
         with(with(with(f, &PlanFigures::rateOfClimb, 650), &PlanFigures::burnClimb, 0.5f),
              &PlanFigures::fuelTaxi, 0),
         5000,
         seaLevel,
         "e5000",
         {{40, 120}, {40, 120}},
         {20, 20},
         {5.7f, 3.0f},
         {44.3f, 41.3f},
         40,
         8.7f,
         41.3f,
         120,
         80},
        {"BURN CLIMB 0 counts as BURN CRUISE",
         with(with(f, &PlanFigures::burnClimb, 0), &PlanFigures::fuelTaxi, 0),
         5000,
         seaLevel,
         "e5000",
         {{40, 120}, {40, 120}},
         {20, 20},
         {3.0f, 3.0f},
         {47.0f, 44.0f},
         40,
         6.0f,
         44.0f,
         120,
         80},
        {"a descent longer than the last leg is capped at its unrounded time",
         with(noClimb(f), &PlanFigures::burnDescent, 0.01f),
         9000,
         seaLevel,
         seaLevel,
         {{40, 120}, {21, 120}},
         {20, 11},
         {3.0f, 0.2f},
         {47.0f, 46.8f},
         31,
         3.2f,
         46.8f,
         118,
         61},
        {"no descent to a destination at the cruise altitude",
         noClimb(f),
         5000,
         seaLevel,
         "e5000",
         {{40, 120}, {40, 120}},
         {20, 20},
         {3.0f, 3.0f},
         {47.0f, 44.0f},
         40,
         6.0f,
         44.0f,
         120,
         80},
        {"no descent correction without BURN DSCNT",
         with(noClimb(f), &PlanFigures::burnDescent, 0),
         5000,
         seaLevel,
         seaLevel,
         {{40, 120}, {40, 120}},
         {20, 20},
         {3.0f, 3.0f},
         {47.0f, 44.0f},
         40,
         6.0f,
         44.0f,
         120,
         80},
        {"a negative RATEofDSCNT counts as none",
         with(noClimb(f), &PlanFigures::rateOfDescent, -500),
         5000,
         seaLevel,
         seaLevel,
         {{40, 120}, {40, 120}},
         {20, 20},
         {3.0f, 3.0f},
         {47.0f, 44.0f},
         40,
         6.0f,
         44.0f,
         120,
         80},
        {"a negative RATEofCLIMB gives no climb extra",
         with(f, &PlanFigures::rateOfClimb, -500),
         5000,
         seaLevel,
         "e5000",
         {{40, 120}, {40, 120}},
         {20, 20},
         {4.4f, 3.0f},
         {45.6f, 42.6f},
         40,
         7.4f,
         42.6f,
         120,
         80},
        {"a one-leg plan charges taxi, climb and descent to its leg",
         f,
         5000,
         seaLevel,
         seaLevel,
         {{60, 120}},
         {30},
         {5.9f},
         {44.1f},
         30,
         5.9f,
         44.1f,
         120,
         60},
        {"a plan of zero time has no average ground speed",
         noClimb(f),
         0,
         seaLevel,
         seaLevel,
         {{0, 120}, {0, 120}},
         {0, 0},
         {0.0f, 0.0f},
         {50.0f, 50.0f},
         0,
         0.0f,
         50.0f,
         none,
         0},
        {"a leg without a valid solution",
         noClimb(f),
         0,
         seaLevel,
         seaLevel,
         {{30, 120}, {30, 0, true}, {30, 120}},
         {15, none, 15},
         {2.3f, none, 2.3f},
         {47.7f, none, none},
         none,
         none,
         none,
         none,
         90},
        {"a negative BURN CRUISE leaves every fuel figure unknown",
         with(noClimb(f), &PlanFigures::burnCruise, -0.15f),
         0,
         seaLevel,
         seaLevel,
         {{30, 120}, {30, 120}},
         {15, 15},
         {none, none},
         {none, none},
         30,
         none,
         none,
         120,
         60},
        {"a negative FUEL TAXI leaves the first leg's fuel unknown",
         with(noClimb(f), &PlanFigures::fuelTaxi, -1.4f),
         0,
         seaLevel,
         seaLevel,
         {{30, 120}, {30, 120}},
         {15, 15},
         {none, 2.3f},
         {none, none},
         30,
         none,
         none,
         120,
         60},
        {"a negative BURN CLIMB with a climb leaves the first leg's fuel unknown",
         with(f, &PlanFigures::burnClimb, -0.2f),
         5000,
         seaLevel,
         "e5000",
         {{30, 120}, {30, 120}},
         {15, 15},
         {none, 2.3f},
         {none, none},
         30,
         none,
         none,
         120,
         60},
        {"a negative BURN DSCNT with a descent leaves the last leg's fuel unknown",
         with(noClimb(f), &PlanFigures::burnDescent, -0.1f),
         5000,
         seaLevel,
         seaLevel,
         {{30, 120}, {30, 120}},
         {15, 15},
         {2.3f, none},
         {47.7f, none},
         30,
         none,
         none,
         120,
         60},
    };
}

void expectFigure(Figure actual, Figure expected, const std::string& what) {
    // A failed assertion leaves just this helper, which keeps the dereference below from an empty
    // optional while the calling test goes on with its other figures.
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        // The expected values are already rounded, so the tolerance covers float representation
        // alone; an unrounded 2.25 would fail against 2.3.
        EXPECT_NEAR(*actual, *expected, 1e-4f) << what;
    }
}

TEST(LegLog, TimesFuelAndTotals) {
    for (const LogCase& c : logCases()) {
        // There is one more waypoint than legs. All stand on the same spot, since the distances
        // are put in by hand further down.
        std::vector<testing::WaypointTexts> fixes(c.legs.size() + 1,
                                                  {"AAA", "41.000", "073.000", " 10"});
        fixes.front().elevText = c.departureElevation;
        fixes.back().elevText = c.destinationElevation;
        ProgramState state = testing::planState(testing::makeRoute(fixes, c.cruiseAltitude));
        FlightPlan& plan = state.flightPlan;
        // The climb extra needs this time unrounded: 5000 feet at 650 a minute is 7.69 minutes,
        // and 7.69 x 0.35 + 3.0 rounds to 5.7, where 8 minutes would give 5.8.
        computeClimbMinutes(plan, state.route, c.figures);
        for (std::size_t i = 0; i < c.legs.size(); ++i) {
            FlightPlanLeg& leg = plan.legs[i + 1];
            leg.planDistance = c.legs[i].distance;
            leg.groundSpeed = c.legs[i].groundSpeed;
            leg.noSolution = c.legs[i].noSolution;
        }
        // The saving on descent is capped at the last leg's own unrounded time: 9000 feet take 18
        // minutes, but 21 miles at 120 knots last 10.5, so the fuel is 11 x 0.15 - 10.5 x 0.14 =
        // 0.18, rounded to 0.2.
        computeLegLog(plan, state.route, c.figures);
        for (std::size_t i = 0; i < c.legs.size(); ++i) {
            const FlightPlanLeg& leg = plan.legs[i + 1];
            const std::string where = std::string(c.what) + ", leg " + std::to_string(i + 1);
            expectFigure(leg.legMinutes, c.minutes[i], where + " minutes");
            expectFigure(leg.legFuel, c.fuel[i], where + " fuel");
            expectFigure(leg.fuelOnBoard, c.fuelOnBoard[i], where + " on board");
        }
        const FlightPlanTotals& t = plan.totals;
        // The total is a whole number, with 59.6 + 30 coming out as 90, and it still counts the
        // miles of a leg without a solution.
        EXPECT_EQ(t.distance, c.totalDistance) << c.what;
        expectFigure(t.minutes, c.totalMinutes, std::string(c.what) + " total minutes");
        expectFigure(t.fuelUsed, c.totalUsed, std::string(c.what) + " total used");
        expectFigure(t.fuelOnBoard, c.totalOnBoard, std::string(c.what) + " total on board");
        expectFigure(t.averageGroundSpeed, c.averageGroundSpeed,
                     std::string(c.what) + " average ground speed");
    }
}

TEST(LegLog, RebuildingTheLogGivesTheSameFigures) {
    const LogCase c = logCases().front();
    ProgramState state = testing::planState(
        testing::makeRoute(
            std::vector<testing::WaypointTexts>(4, {"AAA", "41.000", "073.000", " 10"}), 5000),
        c.figures);
    for (int i = 1; i <= 3; ++i) {
        state.flightPlan.legs[static_cast<std::size_t>(i)].planDistance = 60;
        state.flightPlan.legs[static_cast<std::size_t>(i)].groundSpeed = 120;
    }
    computeLegLog(state.flightPlan, state.route, c.figures);
    const FlightPlan first = state.flightPlan;
    computeLegLog(state.flightPlan, state.route, c.figures);
    EXPECT_EQ(state.flightPlan.legs[3].fuelOnBoard, first.legs[3].fuelOnBoard);
    EXPECT_EQ(state.flightPlan.totals.fuelUsed, first.totals.fuelUsed);
    // Three legs of 60 miles; a total carried over from the first call would have reached 360.
    EXPECT_EQ(state.flightPlan.totals.distance, 180);
}

} // namespace
} // namespace corvella
