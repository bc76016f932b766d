// One whole plan computation over the present route, leg log included, before the table is
// shown or printed.
#pragma once

#include "corvella/model/flight_plan.h"
#include "corvella/model/plan_progress.h"
#include "corvella/model/planner_flags.h"
#include "corvella/model/wind_stages.h"

namespace corvella {

// Rebuilds the plan from its converted positions: climb minutes, "Assembling Flight Plan
// data...", leg geometry (with wind matching when the wind toggle is ON), the ground speeds
// with or without winds, noWindsFound when the toggle is ON and no wind matched, and last the
// leg times, fuel and totals of the table.
void computeFlightPlan(FlightPlan& plan, const Route& route, const PlanFigures& figures,
                       const PlannerFlags& flags, WindStages& winds, PlanProgress& progress);

} // namespace corvella
