/*
 * Turns the waypoints' coordinate texts into decimal degrees and works out rhumb-line legs from
 * them. convertPositions fills plan.positions, which computeLegGeometry then reads for both ends
 * of a leg, so the conversion must come first. Indexes start at 1: leg i runs from waypoint i to
 * waypoint i + 1.
 */
#include "corvella/flightplan/leg_geometry.h"

#include <cmath>

#include "corvella/model/float_math.h"
#include "corvella/model/position_degrees.h"
#include "pc/numbers.h"

namespace corvella {

namespace {

constexpr float degreesPerRadian = 57.2958f;
constexpr float pi = 3.14159f;
// Stands in for a meridional-part difference of exactly 0, so that no leg divides by 0.
constexpr float zeroMeridionalDifference = 1E-21f;

float meridionalPart(float latitude) {
    return float32::log(float32::tan((0.5f * latitude + 45) / degreesPerRadian));
}

} // namespace

void convertPositions(FlightPlan& plan, const Route& route) {
    for (int k = 1; k <= route.count; ++k) {
        const Waypoint& waypoint = route.waypoints[static_cast<std::size_t>(k)];
        PositionDegrees& position = plan.positions[static_cast<std::size_t>(k)];
        position.latitude = toDecimalDegrees(waypoint.latText);
        position.longitude = toDecimalDegrees(waypoint.lonText);
        position.variation = pc::numericValue(waypoint.varText);
    }
}

void computeLegGeometry(FlightPlan& plan, int legCount) {
    for (int i = 1; i <= legCount; ++i) {
        const PositionDegrees& from = plan.positions[static_cast<std::size_t>(i)];
        const PositionDegrees& to = plan.positions[static_cast<std::size_t>(i + 1)];
        FlightPlanLeg& leg = plan.legs[static_cast<std::size_t>(i)];
        float phi1 = from.latitude, phi2 = to.latitude;
        float lambda1 = from.longitude, lambda2 = to.longitude;

        // The factor 180 here and pi below together bring the longitude difference to radians.
        // West longitude counts positive, so lambda1 - lambda2 is positive eastward.
        float deltaPsi = (meridionalPart(phi2) - meridionalPart(phi1)) * 180;
        float deltaLambda = (lambda1 - lambda2) * pi;
        if (deltaPsi == 0) deltaPsi = zeroMeridionalDifference;
        float alpha = float32::atan(deltaLambda / deltaPsi);
        float course = alpha * degreesPerRadian;
        // Equal latitudes make cos(alpha) practically 0, so the distance follows the parallel
        // instead: 10 degrees of longitude at latitude 60 give 10 * 0.5 * 60 = 300 miles.
        if (phi2 != phi1)
            leg.planDistance = std::fabs((phi2 - phi1) / float32::cos(alpha)) * 60;
        else
            leg.planDistance =
                std::fabs((lambda2 - lambda1) * float32::cos(phi1 / degreesPerRadian)) * 60;
        // atan covers only -90 to 90 degrees, so a southbound leg is turned around: due south
        // gives 0 + 180 = 180.
        if (phi2 < phi1) course += 180;
        course += from.variation;
        if (course < 0) course += 360;
        leg.magneticCourse = course;
        if (!std::isfinite(leg.planDistance) || !std::isfinite(leg.magneticCourse))
            leg.noSolution = true;
    }
}

} // namespace corvella
