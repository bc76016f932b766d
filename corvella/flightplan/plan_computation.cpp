/*
 * Runs one plan computation in a fixed order: clearing old results, climb time, leg geometry,
 * ground speeds with or without wind, then the leg log. The converted positions must already be in
 * the plan.
 */
#include "corvella/flightplan/plan_computation.h"

#include "corvella/flightplan/leg_geometry.h"
#include "corvella/flightplan/leg_log.h"
#include "corvella/flightplan/profile.h"

namespace corvella {

void computeFlightPlan(FlightPlan& plan, const Route& route, const PlanFigures& figures,
                       const PlannerFlags& flags, WindStages& winds, PlanProgress& progress) {
    const int legCount = route.count - 1;
    const bool windToggleOn = flags.windToggle == "ON";

    // plan.positions is left out of the clearing because computeLegGeometry reads it below.
    plan.legs = {};
    plan.fixWindDirection = {};
    plan.fixWindSpeed = {};
    plan.windsMatched = false;
    plan.totals = {};

    computeClimbMinutes(plan, route, figures);
    progress.step("Assembling Flight Plan data...");

    computeLegGeometry(plan, legCount);
    if (windToggleOn)
        for (int k = 1; k <= route.count; ++k)
            winds.matchWinds(plan, route, k);

    if (plan.windsMatched)
        winds.integrateWinds(plan, route, figures, progress);
    else
        computeZeroWindSpeeds(plan, legCount, figures);

    if (windToggleOn && !plan.windsMatched) progress.noWindsFound();
    // Comes last because the leg times divide by the ground speeds set above.
    computeLegLog(plan, route, figures);
}

} // namespace corvella
