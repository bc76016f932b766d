// The leg times, the fuel charged to every leg and the totals of the table, worked out leg
// after leg in route order at the end of each plan computation, from the stored legs.
#pragma once

#include <optional>

#include "corvella/model/airplane_profile.h"
#include "corvella/model/flight_plan.h"

namespace corvella {

// Minutes of a leg: its time rounded to whole minutes, a half minute rounding up.
float legMinutesOf(const FlightPlanLeg& leg);

// Extra fuel of the climb over cruise burn, charged to the first leg; empty when a negative
// burn makes it meaningless.
std::optional<float> climbExtraFuel(const FlightPlan& plan, const Route& route,
                                    const PlanFigures& figures);

// Correction of the last leg's fuel for the descent (negative when the descent burns less
// than the cruise); empty when a negative burn makes it meaningless.
std::optional<float> descentCorrection(const Route& route, const FlightPlanLeg& lastLeg,
                                       const PlanFigures& figures);

// Sets legMinutes, legFuel and fuelOnBoard of every leg and the plan's totals. A leg without
// a valid solution has no time or fuel, and the fuel on board is unknown from there on.
void computeLegLog(FlightPlan& plan, const Route& route, const PlanFigures& figures);

} // namespace corvella
