// Winds along a route: two winds blended by distance, and the wind triangle of one leg.
#pragma once

#include <optional>

namespace corvella {

struct Wind {
    float direction = 0; // degrees true the wind blows from
    float speed = 0;     // knots; 0 means no wind
    bool operator==(const Wind&) const = default;
};

struct WindSolution {
    float groundSpeed = 0;     // knots
    float correctionAngle = 0; // heading minus true course, positive with a wind from the right
};

// Degrees to radians by this divisor, in every angle of the winds and legs.
inline constexpr float degreesPerRadian = 57.2958f;

// The ground speed and correction angle of a course flown at an airspeed through a wind.
// No solution when the airspeed is not above 0, when the cross wind reaches the airspeed, or
// when the head wind leaves no ground speed above 0.
std::optional<WindSolution> solveWindTriangle(float trueCourse, float airspeed, float windDirection,
                                              float windSpeed);

// The wind at `fraction` of the way from one wind to the other: the direction turns the
// shorter way (a difference of exactly 180 keeps its sign), the speed changes evenly.
Wind interpolateWind(Wind from, Wind to, float fraction);

} // namespace corvella
