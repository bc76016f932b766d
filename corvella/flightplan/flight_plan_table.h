// The FLIGHT PLAN table, laid out from a computed plan for the screen or the printer: the head,
// the departure row, one row and one elevation line per leg, and the totals line. The rows come
// from one description of the table's columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "corvella/flightplan/table_output.h"
#include "corvella/model/program_state.h"

namespace corvella {

// What the table shows, read only: the plan computed with its leg log, its route, the figures
// it was computed with, the flags of the fuel unit and of LAT/LON/VAR, and the airplane's name.
struct PlanTableSource {
    std::string_view airplaneName;
    const Route& route;
    const FlightPlan& plan;
    const PlanFigures& figures;
    const PlannerFlags& flags;
};

PlanTableSource planTableOf(const ProgramState& state);

// The last screen and paper column a row of the table may reach.
inline constexpr int lastTableColumn = 80;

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

// Writes the table up to and including the totals figures, without a line end after them.
// Returns false when the output failed.
bool writeFlightPlanTable(TableOutput& out, const PlanTableSource& table);

} // namespace corvella
