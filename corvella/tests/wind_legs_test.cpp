/*
 * Checks how flyLegsThroughWinds spreads a climb over the legs of a route and solves the wind for
 * each. Each Case holds the climb and cruise speeds with the climb minutes, the legs and the
 * expected results. The test flies a copy of the legs, then compares them one by one, looking at
 * speed and angle only where a leg could be flown. Courses are due north throughout, so a wind
 * from 0 is a head wind and one from 90 a pure cross wind.
 */
#include <gtest/gtest.h>

#include "corvella/winds/wind_legs.h"

namespace corvella {
namespace {

// A cross wind from the right of a course due north: 30 knots from 090.
constexpr Wind crossWind{90, 30};
// Its solutions worked by hand: at 90 knots x = 1/3, at 120 knots x = 1/4.
constexpr float climbCrossGroundSpeed = 84.8528f, climbCrossCorrection = 19.4712f;
// The wind correction is asin(x) and the ground speed is airspeed times cos(asin(x)): for x =
// 30/120 that gives 14.4775 degrees and 120 x 0.96825 = 116.1895 knots.
constexpr float cruiseCrossGroundSpeed = 116.1895f, cruiseCrossCorrection = 14.4775f;

struct Expected {
    // When false, the leg must hold no result at all and the two numbers below are not compared.
    bool flown;
    float groundSpeed = 0;
    float correction = 0;
};

struct Case {
    const char* name;
    ClimbAndCruise speeds;
    std::vector<WindLeg> legs;
    std::vector<Expected> expected;
};

WindLeg northbound(float distance, Wind wind) {
    return {distance, 0, wind, std::nullopt};
}

TEST(WindLegs, TheClimbIsLaidOverTheLegsByGroundSpeed) {
    // With cross wind, the climb of 10 minutes at 84.8528 knots covers 14.142 NM; the other 25.858
    // NM at 116.1895 knots take 0.22255 hour. So leg 1 averages 40 / 0.38922 = 102.7708 knots, a
    // mean over time and not over distance.
    const Case cases[] = {
        {"without wind: the blend of the climb and cruise speeds",
         {90, 120, 10},
         {northbound(40, {}), northbound(20, {})},
         {{true, 106.6667f, 0}, {true, 120, 0}}},
        {"a climb that ends inside a leg keeps its correction angle",
         {90, 120, 10},
         {northbound(40, crossWind), northbound(20, crossWind)},
         {{true, 102.7708f, climbCrossCorrection},
          {true, cruiseCrossGroundSpeed, cruiseCrossCorrection}}},
        {"a climb longer than the route",
         {90, 120, 30},
         {northbound(10, {}), northbound(10, {}), northbound(20, {})},
         {{true, 90, 0}, {true, 90, 0}, {true, 90, 0}}},
        {"a first leg exactly as long as the climb",
         {90, 120, 10},
         {northbound(15, {}), northbound(15, {})},
         {{true, 90, 0}, {true, 120, 0}}},
        {"the remaining climb minutes carry into the next leg",
         {90, 120, 20},
         {northbound(15, {0, 30}), northbound(60, {})},
         // 20 minutes at 60 knots over the ground would cover 20 NM: 5 minutes are left,
         // 7.5 NM at 90 knots in leg 2, so t1 = 1/12 hour and t2 = 52.5/120 hour.
         {{true, 60, 0}, {true, 115.2f, 0}}},
        {"no climb: cruise speed with the climb's correction angle",
         {90, 120, 0},
         {northbound(40, crossWind)},
         {{true, cruiseCrossGroundSpeed, climbCrossCorrection}}},
        {"no climb and a first leg of no length: the climb's solution",
         {90, 120, 0},
         {northbound(0, crossWind), northbound(40, crossWind)},
         {{true, climbCrossGroundSpeed, climbCrossCorrection},
          {true, cruiseCrossGroundSpeed, cruiseCrossCorrection}}},
        {"no climb and a TAS CLIMB of 0: the leg is flown all at cruise",
         {0, 120, 0},
         {northbound(40, crossWind)},
         {{true, cruiseCrossGroundSpeed, cruiseCrossCorrection}}},
        {"a climb at a TAS CLIMB of 0 cannot be flown; the next legs cruise",
         {0, 120, 10},
         {northbound(40, crossWind), northbound(40, crossWind)},
         {{false}, {true, cruiseCrossGroundSpeed, cruiseCrossCorrection}}},
        {"a cross wind beyond the climb airspeed",
         {25, 120, 10},
         {northbound(40, crossWind), northbound(40, {})},
         {{false}, {true, 120, 0}}},
        {"a cross wind beyond the cruise airspeed, in one leg only",
         {90, 120, 0},
         {northbound(40, {}), northbound(40, {90, 130}), northbound(40, {})},
         {{true, 120, 0}, {false}, {true, 120, 0}}},
        {"a head wind that stops the aeroplane",
         {90, 120, 0},
         {northbound(40, {}), northbound(40, {0, 120})},
         {{true, 120, 0}, {false}}},
    };
    for (const Case& c : cases) {
        // The call writes its results into the legs it is given, so it works on a copy of the
        // constant case.
        std::vector<WindLeg> legs = c.legs;
        flyLegsThroughWinds(legs, c.speeds);
        ASSERT_EQ(legs.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < legs.size(); ++i) {
            const Expected& e = c.expected[i];
            // This has to be an ASSERT: it ends the test on a mismatch, before the lines below
            // read a result that is not there.
            ASSERT_EQ(legs[i].flown.has_value(), e.flown) << c.name << ", leg " << i + 1;
            if (!e.flown) continue;
            EXPECT_NEAR(legs[i].flown->groundSpeed, e.groundSpeed, 2e-3)
                << c.name << ", leg " << i + 1;
            EXPECT_NEAR(legs[i].flown->correctionAngle, e.correction, 2e-3)
                << c.name << ", leg " << i + 1;
        }
    }
}

} // namespace
} // namespace corvella
