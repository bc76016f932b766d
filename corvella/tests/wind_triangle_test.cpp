/*
 * Checks the solution of a single wind triangle against values worked by hand, the inputs for
 * which there is none, and the interpolation between two winds. Directions are those the wind
 * blows from, and a positive correction turns the nose to the right. Solutions come back as an
 * optional that is empty when the leg cannot be flown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "corvella/winds/wind_triangle.h"

namespace corvella {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

TEST(WindTriangle, HandWorkedSolutions) {
    struct Case {
        const char* name;
        float course, airspeed, windFrom, windSpeed;
        float groundSpeed, correction;
    };
    // For the quartering wind, 45 degrees off the nose: x = 20 x sin 45 / 100 = 0.14142, so the
    // correction is 8.1301 degrees and the ground speed 98.995 - 14.142 = 84.853 knots.
    const Case cases[] = {
        {"head wind", 90, 100, 90, 20, 80, 0},
        {"tail wind", 90, 100, 270, 20, 120, 0},
        {"cross wind from the right", 0, 100, 90, 50, 86.6025f, 30},
        {"cross wind from the left", 0, 100, 270, 50, 86.6025f, -30},
        {"quartering head wind", 180, 100, 225, 20, 84.8528f, 8.1301f},
        {"course and wind either side of north", 350, 100, 20, 20, 82.1783f, 5.7392f},
        {"no wind", 123, 110, 45, 0, 110, 0},
    };
    for (const Case& c : cases) {
        auto solved = solveWindTriangle(c.course, c.airspeed, c.windFrom, c.windSpeed);
        ASSERT_TRUE(solved) << c.name;
        EXPECT_NEAR(solved->groundSpeed, c.groundSpeed, 2e-3) << c.name;
        EXPECT_NEAR(solved->correctionAngle, c.correction, 2e-3) << c.name;
    }
}

TEST(WindTriangle, LegsThatCannotBeFlownHaveNoSolution) {
    struct Case {
        const char* name;
        float course, airspeed, windFrom, windSpeed;
    };
    // Equality counts as not flown: a cross wind of 100 at 100 knots needs a correction of 90
    // degrees, which leaves no speed along the course.
    const Case cases[] = {
        {"cross wind equal to the airspeed", 0, 100, 90, 100},
        {"cross wind above the airspeed", 0, 100, 270, 150},
        {"airspeed 0, even without wind", 0, 0, 90, 0},
        {"airspeed 0 with wind", 0, 0, 90, 20},
        {"negative airspeed", 0, -100, 0, 20},
        {"head wind equal to the airspeed", 0, 100, 0, 100},
        {"head wind above the airspeed", 45, 100, 45, 120},
        {"airspeed not a number", 0, nan, 90, 20},
        {"wind speed not a number", 0, 100, 90, nan},
        {"wind direction not a number", 0, 100, nan, 20},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(solveWindTriangle(c.course, c.airspeed, c.windFrom, c.windSpeed)) << c.name;
}

TEST(WindTriangle, InterpolationTurnsTheShorterWay) {
    struct Case {
        Wind from, to;
        float fraction;
        Wind between;
    };
    // From 350 to 10 the turn is +20, not -340: at 0.4 it reaches 350 + 8 = 358 and 20 + 4 = 24
    // knots.
    const Case cases[] = {
        {{350, 20}, {10, 30}, 0.4f, {358, 24}},
        {{90, 20}, {270, 20}, 0.5f, {180, 20}}, // exactly 180 apart: turns clockwise
        {{270, 20}, {90, 20}, 0.5f, {180, 20}}, // exactly -180: turns anticlockwise
        {{10, 10}, {350, 10}, 0.5f, {0, 10}},   // through north, not round by south
        {{10, 10}, {340, 30}, 0.75f, {347.5f, 25}},
        {{350, 10}, {30, 10}, 0.75f, {20, 10}},
        {{200, 10}, {240, 30}, 0, {200, 10}},
        {{200, 10}, {240, 30}, 1, {240, 30}},
    };
    for (const Case& c : cases) {
        Wind between = interpolateWind(c.from, c.to, c.fraction);
        // Compares plain numbers, so a result of 360 where 0 is expected would fail.
        EXPECT_NEAR(between.direction, c.between.direction, 1e-4)
            << c.from.direction << " to " << c.to.direction;
        EXPECT_NEAR(between.speed, c.between.speed, 1e-4)
            << c.from.direction << " to " << c.to.direction;
    }
}

} // namespace
} // namespace corvella
