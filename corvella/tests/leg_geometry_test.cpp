/*
 * Checks how typed positions become a leg's distance and magnetic course. Texts go through
 * toDecimalDegrees on their own, and whole routes go through convertPositions and then
 * computeLegGeometry, in that order because the second works on the positions the first puts into
 * the plan. Legs count from 1, so a route of two waypoints has its result in legs[1], from which
 * courseText makes the table column.
 */
#include <gtest/gtest.h>

#include "corvella/flightplan/flight_plan_table.h"
#include "corvella/flightplan/leg_geometry.h"
#include "corvella/model/position_degrees.h"
#include "flight_plan_fixture.h"

namespace corvella {
namespace {

using testing::makeRoute;

TEST(PositionTexts, DegreesMinutesAndTenths) {
    // The point divides degrees from minutes, and the third digit after it is tenths of a minute:
    // 41.235 is 41 degrees 23.5 minutes, or 41.3917 in decimal degrees.
    const std::pair<const char*, float> cases[] = {
        {"41.230", 41 + 23.0f / 60},  {"41.235", 41 + 23.5f / 60},
        {"5.071", 5 + 7.1f / 60}, // fewer degree digits, typed by hand
        {"073.500", 73 + 50.0f / 60}, {"73.500", 73 + 50.0f / 60},
        {"73.500 ", 73 + 50.0f / 60}, // a trailing blank: minutes from the first six
        {" 73.500", 73 + 50.0f / 60}, {"103.459", 103 + 45.9f / 60},
    };
    for (auto [text, degrees] : cases)
        EXPECT_NEAR(toDecimalDegrees(text), degrees, 1e-4f) << '"' << text << '"';
    // Equality is exact here, so that the same longitude typed both ways leaves no remainder when
    // one is subtracted from the other.
    EXPECT_EQ(toDecimalDegrees("73.500 "), toDecimalDegrees("73.500"));
}

struct LegCase {
    const char* what;
    testing::WaypointTexts from, to;
    float distance;    // nautical miles
    float course;      // magnetic
    const char* shown; // the course column of the table
};

TEST(LegGeometry, DistanceAndMagneticCourse) {
    // Expected figures from the rhumb line worked out independently in double precision.
    const LegCase cases[] = {
        {"identical waypoints",
         {"AAA", "41.230", "073.500", " 13"},
         {"BBB", "41.230", "073.500", " 13"},
         0,
         13,
         "013"},
        {"identical, east variation",
         {"AAA", "41.230", "073.500", "-14"},
         {"BBB", "41.230", "073.500", "-14"},
         0,
         346,
         "346"},
        {"due east",
         {"AAA", "40.000", "074.000", " 10"},
         {"BBB", "40.000", "073.000", " 10"},
         45.9627f,
         100,
         "100"},
        {"due west",
         {"AAA", "40.000", "073.000", " 10"},
         {"BBB", "40.000", "074.000", " 10"},
         45.9627f,
         280,
         "280"},
        {"due south",
         {"AAA", "41.000", "073.000", " 10"},
         {"BBB", "40.000", "073.000", " 10"},
         60,
         190,
         "190"},
        {"north-west, east variation",
         {"AAA", "40.000", "074.000", " -5"},
         {"BBB", "41.000", "074.456", " -5"},
         69.2982f,
         324.9768f,
         "325"},
        {"just west of north",
         {"AAA", "40.000", "074.000", "  0"},
         {"BBB", "41.000", "074.005", "  0"},
         60.0012f,
         359.6369f,
         "360"},
        {"just east of north",
         {"AAA", "40.000", "074.000", "  0"},
         {"BBB", "41.000", "073.595", "  0"},
         60.0012f,
         0.3631f,
         "000"},
        {"longitude with a trailing blank",
         {"AAA", "41.000", "73.000 ", " 10"},
         {"BBB", "40.000", "73.000", " 10"},
         60,
         190,
         "190"},
    };
    // A course is the true one plus the variation, west counted positive: due east with 10 gives
    // 100, and a zero-length leg with -14 gives 0 - 14 + 360 = 346. One degree of longitude at
    // latitude 40 is 60 x cos 40 = 45.96 miles, against 60 for a degree of latitude.
    for (const LegCase& c : cases) {
        Route route = makeRoute({c.from, c.to}, 5000);
        FlightPlan plan;
        convertPositions(plan, route);
        computeLegGeometry(plan, 1);
        const FlightPlanLeg& leg = plan.legs[1];
        EXPECT_NEAR(leg.planDistance, c.distance, 0.005f) << c.what;
        EXPECT_NEAR(leg.magneticCourse, c.course, 0.01f) << c.what;
        EXPECT_GE(leg.magneticCourse, 0) << c.what;
        EXPECT_LT(leg.magneticCourse, 360) << c.what;
        // Rounding for display does not wrap: 359.6369 is shown as 360, while 0.3631 is shown as
        // 000, though the stored course stays below 360.
        EXPECT_EQ(courseText(leg), c.shown) << c.what;
        EXPECT_FALSE(leg.noSolution) << c.what;
    }
}

TEST(LegGeometry, IdenticalWaypointsGiveExactlyZeroDistance) {
    Route route = makeRoute({{"AAA", "41.230", "073.500", " 13"},
                             {"BBB", "41.230", "073.500", " 13"},
                             {"CCC", "41.230", "073.500", "-14"},
                             {"DDD", "41.230", "073.500", "-14"}},
                            5000);
    FlightPlan plan;
    convertPositions(plan, route);
    computeLegGeometry(plan, 3);
    EXPECT_EQ(plan.legs[1].planDistance, 0);
    EXPECT_EQ(plan.legs[1].magneticCourse, 13);
    EXPECT_EQ(plan.legs[3].planDistance, 0);
    EXPECT_EQ(plan.legs[3].magneticCourse, 346);
}

TEST(LegGeometry, PositionsThatGiveNoCourseMarkTheLeg) {
    // A latitude of 90 or more has no meridional part.
    Route route =
        makeRoute({{"AAA", "41.000", "073.000", " 10"}, {"BBB", "95.000", "073.000", " 10"}}, 5000);
    FlightPlan plan;
    convertPositions(plan, route);
    computeLegGeometry(plan, 1);
    // A position without a course shows up as a mark on the leg, not as a failed call, and
    // courseText turns it into dashes.
    EXPECT_TRUE(plan.legs[1].noSolution);
    EXPECT_EQ(courseText(plan.legs[1]), "---");
}

} // namespace
} // namespace corvella
