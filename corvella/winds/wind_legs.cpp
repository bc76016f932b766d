#include "corvella/winds/wind_legs.h"

#include <cmath>

namespace corvella {

namespace {

std::optional<WindSolution> fly(const WindLeg& leg, float airspeed) {
    return solveWindTriangle(leg.trueCourse, airspeed, leg.middleWind.direction,
                             leg.middleWind.speed);
}

// The leg in which the climb ends: `climbDistance` of it flown in the climb, the rest at
// cruise.
std::optional<WindSolution> blend(const WindLeg& leg, WindSolution climb, float climbDistance,
                                  float cruiseAirspeed) {
    auto cruise = fly(leg, cruiseAirspeed);
    if (!cruise) return std::nullopt;
    const float g1 = climb.groundSpeed, g2 = cruise->groundSpeed;
    const float t1 = climbDistance / g1;
    const float t2 = (leg.distance - climbDistance) / g2;
    const float groundSpeed = (t1 * g1 + t2 * g2) / (t1 + t2);
    if (!std::isfinite(groundSpeed) || !(groundSpeed > 0)) return std::nullopt;
    return WindSolution{groundSpeed, climb.correctionAngle};
}

} // namespace

void flyLegsThroughWinds(std::vector<WindLeg>& legs, const ClimbAndCruise& speeds) {
    bool climbing = true;
    float climbMinutesLeft = speeds.climbMinutes;
    for (WindLeg& leg : legs) {
        if (!climbing) {
            leg.flown = fly(leg, speeds.cruiseAirspeed);
            continue;
        }
        auto climb = fly(leg, speeds.climbAirspeed);
        if (!climb) {
            // With no climb left to fly the leg is all cruise; a climb that cannot be flown
            // leaves the leg without a solution, and the legs after it are flown at cruise.
            climbing = false;
            leg.flown = climbMinutesLeft > 0 ? std::nullopt : fly(leg, speeds.cruiseAirspeed);
            continue;
        }
        const float d = leg.distance;
        const float climbDistance = climb->groundSpeed * climbMinutesLeft / 60;
        if (d == climbDistance) {
            leg.flown = climb;
            climbing = false;
        } else if (d < climbDistance) {
            leg.flown = climb;
            climbMinutesLeft = (climbDistance - d) * 60 / climb->groundSpeed;
        } else {
            leg.flown = blend(leg, *climb, climbDistance, speeds.cruiseAirspeed);
            climbing = false;
        }
    }
}

} // namespace corvella
