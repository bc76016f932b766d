/*
 * Works out how long the climb lasts and lays it over the legs as a distance. computeClimbMinutes
 * has to run before computeZeroWindSpeeds, which reads plan.climbMinutes and uses the climb
 * distance up leg by leg. Legs that cannot be flown are marked with noSolution.
 */
#include "corvella/flightplan/profile.h"

#include <cmath>

#include "pc/numbers.h"

namespace corvella {

namespace {

bool flyable(float airspeed) {
    return std::isfinite(airspeed) && airspeed > 0;
}

} // namespace

float elevationOf(std::string_view elevText) {
    // An empty text has to stop here, since substr(1) on it would throw.
    if (elevText.size() < 2) return 0;
    return pc::numericValue(elevText.substr(1, 4));
}

float usableRate(float feetPerMinute) {
    return feetPerMinute > 0 ? feetPerMinute : 0;
}

void computeClimbMinutes(FlightPlan& plan, const Route& route, const PlanFigures& figures) {
    plan.departureElevation = elevationOf(route.waypoints[1].elevText);
    float rate = usableRate(figures.rateOfClimb);
    // The minutes are rounded to the nearest whole: 5000 ft from 620 ft at 500 ft per minute is
    // 8.76, held as 9. Written as a negated comparison, the test also gives 0 for a NaN altitude.
    if (!(route.cruiseAltitude > plan.departureElevation) || rate == 0)
        plan.climbMinutes = 0;
    else
        plan.climbMinutes =
            std::floor((route.cruiseAltitude - plan.departureElevation) / rate + 0.5f);
}

void computeZeroWindSpeeds(FlightPlan& plan, int legCount, const PlanFigures& figures) {
    const float climbSpeed = figures.tasClimb, cruiseSpeed = figures.tasCruise;
    const bool climbToFly = plan.climbMinutes > 0;
    // Climb distance still to fly, in nautical miles: 10 minutes at 90 knots give 15.
    float remainingClimb = climbSpeed * plan.climbMinutes / 60;
    bool climbing = true;
    for (int i = 1; i <= legCount; ++i) {
        FlightPlanLeg& leg = plan.legs[static_cast<std::size_t>(i)];
        const float d = leg.planDistance;
        leg.windCorrectionAngle = 0;
        if (!climbing) {
            leg.groundSpeed = cruiseSpeed;
        } else if (d == remainingClimb) {
            leg.groundSpeed = climbSpeed;
            climbing = false;
        } else if (d < remainingClimb) {
            leg.groundSpeed = climbSpeed;
            remainingClimb -= d;
        } else {
            // The climb ends inside this leg. A climb of some minutes cannot be flown at an
            // airspeed of 0 or below, nor the rest of the leg at such a cruise speed.
            climbing = false;
            if ((climbToFly && !flyable(climbSpeed)) || !flyable(cruiseSpeed)) {
                leg.groundSpeed = 0;
                leg.noSolution = true;
                continue;
            }
            float t1 = remainingClimb > 0 ? remainingClimb / climbSpeed : 0;
            float t2 = (d - remainingClimb) / cruiseSpeed;
            // Total distance over total time. With 5 miles of climb left at 90 knots in a 20 mile
            // leg cruised at 120, 20 / (0.0556 + 0.125) is about 110.8 knots.
            leg.groundSpeed = (t1 * climbSpeed + t2 * cruiseSpeed) / (t1 + t2);
        }
        if (!flyable(leg.groundSpeed)) leg.noSolution = true;
    }
}

float estimateIndicatedAirspeed(float cruiseAltitude, float tasCruise) {
    const float a = cruiseAltitude;
    // At 5000 ft the factor is about 0.928, so 120 knots true give about 111 indicated.
    return (1.00005f - 1.47328E-5f * a + 5.77951E-11f * (a * a)) * tasCruise;
}

} // namespace corvella
