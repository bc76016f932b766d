// Positions from the waypoints' texts, and the rhumb-line distance and magnetic course of
// every leg.
#pragma once

#include <string_view>

#include "corvella/flightplan/flight_plan.h"

namespace corvella {

// Degrees from a position text DD.MMd or DDD.MMd: the whole degrees, the two minute digits
// before the last character and the tenths of a minute in the last one. A text ending in a
// blank takes its minutes and tenths from its first six characters.
float toDecimalDegrees(std::string_view text);

// Converts the positions of waypoints 1..count once, after the lookup; a re-plan reuses them.
void convertPositions(FlightPlan& plan, const Route& route);

// Distance and magnetic course of legs 1..legCount from the converted positions. A leg whose
// positions give no finite figure is marked as without a valid solution.
void computeLegGeometry(FlightPlan& plan, int legCount);

} // namespace corvella
