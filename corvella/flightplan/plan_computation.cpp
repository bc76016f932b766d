#include "corvella/flightplan/plan_computation.h"

#include "corvella/flightplan/leg_geometry.h"
#include "corvella/flightplan/profile.h"

namespace corvella {

void computeFlightPlan(pc::Console& console, ProgramState& state, WindStages& winds) {
    FlightPlan& plan = state.flightPlan;
    const Route& route = state.route;
    const int legCount = route.count - 1;
    const bool windToggleOn = state.flags.windToggle == "ON";

    plan.legs = {};
    plan.fixWindDirection = {};
    plan.fixWindSpeed = {};
    plan.windsMatched = false;
    plan.totals = {};

    computeClimbMinutes(plan, route, state.planFigures);
    console.clear();
    console.lineEnd();
    console.printLine("Assembling Flight Plan data...");

    computeLegGeometry(plan, legCount);
    if (windToggleOn)
        for (int k = 1; k <= route.count; ++k)
            winds.matchWinds(plan, route, k);

    if (plan.windsMatched)
        winds.integrateWinds(console, plan, route, state.planFigures);
    else
        computeZeroWindSpeeds(plan, legCount, state.planFigures);

    if (windToggleOn && !plan.windsMatched) winds.warnNoWinds(console);
}

} // namespace corvella
