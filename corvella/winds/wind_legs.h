// The legs of a route flown through the winds at their middles, with the climb laid over them
// by ground speed.
#pragma once

#include <optional>
#include <vector>

#include "corvella/winds/wind_triangle.h"

namespace corvella {

struct WindLeg {
    float distance = 0;   // nautical miles
    float trueCourse = 0; // degrees
    Wind middleWind;      // the wind at the middle of the leg
    // The result: no value when the leg cannot be flown.
    std::optional<WindSolution> flown;
};

struct ClimbAndCruise {
    float climbAirspeed = 0;  // TAS CLIMB, knots
    float cruiseAirspeed = 0; // TAS CRUISE, knots
    float climbMinutes = 0;   // whole minutes of climb from the first fix
};

// Flies the legs in order. While the climb lasts a leg is flown at the climb airspeed; the leg
// in which the climb ends keeps the climb's correction angle and the time-weighted mean of the
// climb and cruise ground speeds; later legs are flown at the cruise airspeed.
void flyLegsThroughWinds(std::vector<WindLeg>& legs, const ClimbAndCruise& speeds);

} // namespace corvella
