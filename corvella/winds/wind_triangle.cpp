/*
 * Holds the wind arithmetic, free of any shared state: one function solves a leg's wind triangle,
 * the other blends two winds.
 */
#include "corvella/winds/wind_triangle.h"

#include <cmath>

#include "corvella/model/float_math.h"

namespace corvella {

std::optional<WindSolution> solveWindTriangle(float trueCourse, float airspeed, float windDirection,
                                              float windSpeed) {
    // An airspeed of 0 would give 0/0 below, which no bound on x catches.
    if (!(airspeed > 0) || !std::isfinite(airspeed)) return std::nullopt;
    const float windAngle = (windDirection - trueCourse) / degreesPerRadian;
    const float x = windSpeed * float32::sin(windAngle) / airspeed;
    if (!std::isfinite(x) || std::fabs(x) >= 1) return std::nullopt;
    // An arcsine written through the arctangent, which needs x strictly between -1 and 1. Course
    // 0, airspeed 100 and wind 90 at 50 give x = 0.5, a correction of 30 and a ground speed near
    // 86.6.
    const float correction = float32::atan(x / std::sqrt(1 - x * x)) * degreesPerRadian;
    const float heading = trueCourse + correction;
    const float groundSpeed = airspeed * float32::cos((heading - trueCourse) / degreesPerRadian) -
                              windSpeed * float32::cos(windAngle);
    if (!std::isfinite(groundSpeed) || !(groundSpeed > 0)) return std::nullopt;
    return WindSolution{groundSpeed, correction};
}

Wind interpolateWind(Wind from, Wind to, float fraction) {
    float turn = to.direction - from.direction;
    // From 350 to 10 the difference of -340 becomes 20, so halfway is 360, which is kept and not
    // folded to 0.
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    float direction = from.direction + fraction * turn;
    if (direction < 0) direction += 360;
    if (direction > 360) direction -= 360;
    return {direction, from.speed + fraction * (to.speed - from.speed)};
}

} // namespace corvella
