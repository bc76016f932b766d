// The FLIGHT PLAN table, built from a computed plan for the screen or the printer: the head,
// the departure row, one row and one elevation line per leg, and the totals line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "corvella/flightplan/table_output.h"
#include "corvella/model/program_state.h"

namespace corvella {

// Column texts of a row.
std::string courseText(const FlightPlanLeg& leg); // rounded, no wrap: 000 to 360
std::string frequencyText(std::string_view freqText);
std::string timeText(std::optional<float> minutes); // five characters
std::string longitudeText(std::string_view lonText);
std::string variationText(std::string_view varText);
std::string fuelField(std::optional<float> gallons, const PlannerFlags& flags);
// Wind direction and speed at fix k, five characters: magnetic direction, then the speed.
std::string fixWindText(const FlightPlan& plan, int k);
std::string correctionAngleText(const FlightPlan& plan, const FlightPlanLeg& leg);

// Computes the leg times, fuel and totals afresh and writes the table up to and including
// the totals figures, without a line end after them. Returns false when the output failed.
bool writeFlightPlanTable(TableOutput& out, ProgramState& state);

} // namespace corvella
