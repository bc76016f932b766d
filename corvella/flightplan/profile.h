// The vertical profile of a plan: the climb from the departure elevation to the cruise
// altitude laid over the legs, and the ground speeds of a plan flown without winds.
#pragma once

#include <string_view>

#include "corvella/model/airplane_profile.h"
#include "corvella/model/flight_plan.h"

namespace corvella {

// Feet from characters 2 to 5 of an elevation text ("e" and the elevation); 0 without one.
float elevationOf(std::string_view elevText);

// A rate of climb or descent of 0 or below counts as 0: no climb, no descent correction.
float usableRate(float feetPerMinute);

// Sets departureElevation and climbMinutes from waypoint 1 and the cruise altitude.
void computeClimbMinutes(FlightPlan& plan, const Route& route, const PlanFigures& figures);

// Ground speeds of legs 1..legCount without winds: TAS CLIMB while the climb lasts, a
// time-weighted blend in the leg where it ends, TAS CRUISE after it. A leg that would need an
// airspeed of 0 or below gets no valid solution.
void computeZeroWindSpeeds(FlightPlan& plan, int legCount, const PlanFigures& figures);

// The IAS CRUISE of the printed figures, from the cruise altitude in feet.
float estimateIndicatedAirspeed(float cruiseAltitude, float tasCruise);

} // namespace corvella
