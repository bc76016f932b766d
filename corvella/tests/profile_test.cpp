/*
 * Checks the climb and speed arithmetic of the flight plan directly, without a screen or keys. The
 * climb tests build a route and let the code derive the minutes. The speed tests set climb minutes
 * and leg distances by hand, so a fault in one step cannot hide in the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "corvella/flightplan/profile.h"
#include "flight_plan_fixture.h"

namespace corvella {
namespace {

using testing::makeRoute;

// The climb time is the height gained divided by the rate of climb, rounded to whole minutes with
// halves going up: (5500 - 450) / 650 is 7.77, which gives 8. A cruise altitude at or below the
// departure elevation, or a rate of 0 or less, gives 0 minutes.
TEST(ClimbMinutes, FromDepartureElevationToCruiseAltitude) {
    struct Case {
        const char* what;
        const char* departureElevation;
        float cruiseAltitude;
        float rateOfClimb;
        float departure;
        float minutes;
    };
    const Case cases[] = {
        {"rounded to whole minutes", "e450", 5500, 650, 450, 8}, // 7.77
        {"a half minute rounds up", "     ", 3750, 500, 0, 8},   // 7.5
        {"cruise altitude 0 suppresses the climb", "     ", 0, 650, 0, 0},
        {"cruise at the departure elevation", "e5000", 5000, 650, 5000, 0},
        {"cruise below the departure elevation", "e6000", 5000, 650, 6000, 0},
        {"no rate of climb", "     ", 5000, 0, 0, 0},
        {"a negative rate of climb counts as none", "     ", 5000, -650, 0, 0},
        {"an empty elevation text", "", 1000, 500, 0, 2},
    };
    for (const Case& c : cases) {
        // The elevation is text, "e" and digits, on the first waypoint. A blank or empty text
        // counts as elevation 0, which the departure column checks.
        Route route = makeRoute({{"AAA", "41.000", "073.000", " 10", "-----", c.departureElevation},
                                 {"BBB", "40.000", "073.000", " 10"}},
                                c.cruiseAltitude);
        PlanFigures figures = testing::sampleFigures();
        figures.rateOfClimb = c.rateOfClimb;
        FlightPlan plan;
        computeClimbMinutes(plan, route, figures);
        EXPECT_EQ(plan.departureElevation, c.departure) << c.what;
        EXPECT_EQ(plan.climbMinutes, c.minutes) << c.what;
    }
}

// A marker, not a speed. It is stored and never computed, so comparing it exactly with == is
// reliable.
constexpr float invalid = -1; // the leg has no valid solution

struct SpeedCase {
    const char* what;
    float tasClimb, tasCruise, climbMinutes;
    std::vector<float> distances;
    std::vector<float> groundSpeeds;
};

// A climb of 10 minutes at 90 knots covers 15 miles. On a first leg of 40, the other 25 miles at
// 120 knots take 12.5 minutes, so 40 miles in 22.5 minutes average 106.6667. When the climb runs 5
// miles into a second leg of 30, that leg takes 3.33 + 12.5 minutes and averages 113.6842. A first
// leg of length 0 gets the climb speed even without a climb.
TEST(ZeroWindSpeeds, ClimbLaidOverTheLegs) {
    const SpeedCase cases[] = {
        {"climb suppressed", 90, 120, 0, {40, 30}, {120, 120}},
        {"climb longer than the route", 90, 120, 20, {10, 10}, {90, 90}},
        {"first leg as long as the climb", 90, 120, 10, {15, 20}, {90, 120}},
        {"climb ends in the first leg", 90, 120, 10, {40, 20}, {106.6667f, 120}},
        {"climb spans two legs", 90, 120, 10, {10, 30, 20}, {90, 113.6842f, 120}},
        {"first leg of length 0 without a climb", 90, 120, 0, {0, 30}, {90, 120}},
        // Mends: an airspeed of 0 or below never divides and never passes for a figure.
        {"TAS CRUISE 0", 90, 0, 10, {40, 30}, {invalid, invalid}},
        {"TAS CRUISE negative", 90, -120, 0, {40, 0}, {invalid, invalid}},
        {"TAS CLIMB 0 with a climb", 0, 120, 10, {40, 30}, {invalid, 120}},
        {"TAS CLIMB negative with a climb", -90, 120, 10, {40, 30}, {invalid, 120}},
        {"TAS CLIMB 0 without a climb", 0, 120, 0, {40, 30}, {120, 120}},
        {"TAS CLIMB 0, first leg of length 0", 0, 120, 0, {0, 30}, {invalid, 120}},
    };
    for (const SpeedCase& c : cases) {
        FlightPlan plan;
        plan.climbMinutes = c.climbMinutes;
        const int legCount = static_cast<int>(c.distances.size());
        // Legs are numbered from 1 while the distances start at 0, hence the i - 1 here and below.
        for (int i = 1; i <= legCount; ++i)
            plan.legs[static_cast<std::size_t>(i)].planDistance =
                c.distances[static_cast<std::size_t>(i - 1)];
        PlanFigures figures;
        figures.tasClimb = c.tasClimb;
        figures.tasCruise = c.tasCruise;
        computeZeroWindSpeeds(plan, legCount, figures);
        for (int i = 1; i <= legCount; ++i) {
            const FlightPlanLeg& leg = plan.legs[static_cast<std::size_t>(i)];
            const float expected = c.groundSpeeds[static_cast<std::size_t>(i - 1)];
            if (expected == invalid) {
                EXPECT_TRUE(leg.noSolution) << c.what << ", leg " << i;
            } else {
                EXPECT_FALSE(leg.noSolution) << c.what << ", leg " << i;
                EXPECT_NEAR(leg.groundSpeed, expected, 0.001f) << c.what << ", leg " << i;
            }
            EXPECT_EQ(leg.windCorrectionAngle, 0) << c.what;
        }
    }
}

TEST(IndicatedAirspeed, EstimatedFromTheCruiseAltitude) {
    // At altitude 0 the estimate is slightly above the true airspeed. The difference of 0.0059
    // exceeds the tolerance, so returning 118 unchanged would fail.
    EXPECT_NEAR(estimateIndicatedAirspeed(0, 118), 118.0059f, 0.001f);
    EXPECT_NEAR(estimateIndicatedAirspeed(5500, 118), 108.6506f, 0.001f);
    EXPECT_NEAR(estimateIndicatedAirspeed(10000, 150), 128.7752f, 0.001f);
}

} // namespace
} // namespace corvella
