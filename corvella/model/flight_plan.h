// The computed flight plan: the waypoints' positions in degrees, one leg per pair of
// consecutive waypoints, the wind at every fix and the totals of the table.
#pragma once

#include <array>
#include <optional>

#include "corvella/model/waypoint.h"

namespace corvella {

// A waypoint's position: north latitude and west longitude as positive degrees, and the
// magnetic variation, west positive (magnetic = true + variation).
struct PositionDegrees {
    float latitude = 0;
    float longitude = 0;
    float variation = 0;
};

// Leg i runs from waypoint i to waypoint i + 1 and is shown in the row of waypoint i + 1.
struct FlightPlanLeg {
    float planDistance = 0;        // nautical miles, rhumb line
    float magneticCourse = 0;      // degrees, 0 <= value < 360
    float groundSpeed = 0;         // knots, the climb blended in
    float windCorrectionAngle = 0; // degrees, heading minus true course
    // The leg has no time, fuel or ground speed that can be flown: a ground speed of 0 or
    // below, an airspeed of 0 or below where the leg needs one, a wind it cannot be flown
    // against, or positions that give no course.
    bool noSolution = false;
    // Set while the table is built; empty when the leg has no valid figure.
    std::optional<float> legMinutes;  // whole minutes
    std::optional<float> legFuel;     // gallons, one decimal
    std::optional<float> fuelOnBoard; // gallons left at the end of the leg
};

struct FlightPlanTotals {
    float distance = 0; // sum of the rounded leg distances
    std::optional<float> minutes;
    std::optional<float> fuelUsed;
    std::optional<float> fuelOnBoard;
    std::optional<float> averageGroundSpeed;
};

struct FlightPlan {
    // Indexed like the route's slots: positions and fix winds 1..N, legs 1..N - 1.
    std::array<PositionDegrees, Route::maxWaypoints + 1> positions{};
    std::array<FlightPlanLeg, Route::maxWaypoints> legs{};
    // Wind at each fix, true direction and knots; a speed of 0 means the fix has no wind.
    std::array<float, Route::maxWaypoints + 1> fixWindDirection{};
    std::array<float, Route::maxWaypoints + 1> fixWindSpeed{};
    bool windsMatched = false;
    float departureElevation = 0; // feet
    float climbMinutes = 0;       // whole minutes
    FlightPlanTotals totals;
};

} // namespace corvella
