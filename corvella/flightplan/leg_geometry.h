// Positions from the waypoints' texts, and the rhumb-line distance and magnetic course of
// every leg.
#pragma once

#include "corvella/model/flight_plan.h"

namespace corvella {

// Converts the positions of waypoints 1..count once, after the lookup; a re-plan reuses them.
void convertPositions(FlightPlan& plan, const Route& route);

// Distance and magnetic course of legs 1..legCount from the converted positions. A leg whose
// positions give no finite figure is marked as without a valid solution.
void computeLegGeometry(FlightPlan& plan, int legCount);

} // namespace corvella
