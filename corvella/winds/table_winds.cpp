/*
 * Carries the winds of the table into a flight plan in two stages. matchWinds stores the wind
 * found for one fix in the plan; integrateWinds reads those of all fixes, so it must come after
 * them. It settles a wind for every fix, flies the legs through them and writes ground speeds and
 * correction angles back. The plan counts fixes and legs from 1, the working vectors from 0.
 */
#include "corvella/winds/table_winds.h"

#include <vector>

#include "corvella/winds/fix_winds.h"
#include "corvella/winds/wind_legs.h"

namespace corvella {

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

void fillEveryFix(FlightPlan& plan, int fixCount) {
    std::vector<Wind> fixes;
    std::vector<float> legDistances;
    for (int k = 1; k <= fixCount; ++k)
        fixes.push_back({plan.fixWindDirection[at(k)], plan.fixWindSpeed[at(k)]});
    // Leg i joins fix i to fix i + 1, so four fixes give three distances.
    for (int i = 1; i < fixCount; ++i)
        legDistances.push_back(plan.legs[at(i)].planDistance);
    fillFixWinds(fixes, legDistances);
    for (int k = 1; k <= fixCount; ++k) {
        plan.fixWindDirection[at(k)] = fixes[at(k - 1)].direction;
        plan.fixWindSpeed[at(k)] = fixes[at(k - 1)].speed;
    }
}

Wind fixWind(const FlightPlan& plan, int k) {
    return {plan.fixWindDirection[at(k)], plan.fixWindSpeed[at(k)]};
}

void flyEveryLeg(FlightPlan& plan, int fixCount, const PlanFigures& figures) {
    std::vector<WindLeg> legs;
    for (int i = 1; i < fixCount; ++i) {
        const FlightPlanLeg& leg = plan.legs[at(i)];
        // Variation at the leg's first fix is subtracted to get the true course: 100 magnetic with
        // a variation of 10 gives 90.
        legs.push_back({leg.planDistance, leg.magneticCourse - plan.positions[at(i)].variation,
                        interpolateWind(fixWind(plan, i), fixWind(plan, i + 1), 0.5f),
                        std::nullopt});
    }
    flyLegsThroughWinds(legs, {figures.tasClimb, figures.tasCruise, plan.climbMinutes});
    for (int i = 1; i < fixCount; ++i) {
        FlightPlanLeg& leg = plan.legs[at(i)];
        const auto& flown = legs[at(i - 1)].flown;
        leg.groundSpeed = flown ? flown->groundSpeed : 0;
        leg.windCorrectionAngle = flown ? flown->correctionAngle : 0;
        // The mark is only set here, so one made earlier in the plan stays.
        if (!flown) leg.noSolution = true;
    }
}

} // namespace

void TableWinds::matchWinds(FlightPlan& plan, const Route& route, int k) {
    auto wind = matchStation(table_, route.waypoints[at(k)].ident);
    plan.fixWindDirection[at(k)] = wind ? wind->direction : 0;
    plan.fixWindSpeed[at(k)] = wind ? wind->speed : 0;
    // One match at any fix is enough; a miss leaves the flag as it was.
    if (wind) plan.windsMatched = true;
}

void TableWinds::integrateWinds(FlightPlan& plan, const Route& route, const PlanFigures& figures,
                                PlanProgress& progress) {
    progress.step("Assembling wind data...");
    fillEveryFix(plan, route.count);
    progress.step("Integrating wind data into Flight Plan...");
    flyEveryLeg(plan, route.count, figures);
}

} // namespace corvella
