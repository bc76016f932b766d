// The FLIGHT PLAN on paper: the table of the computed plan, the average ground speed marked,
// then the block of the figures the plan used and seven empty lines.
#pragma once

#include "corvella/flightplan/flight_plan_table.h"
#include "pc/printer.h"

namespace corvella {

// Prints one whole print-out as one printer job. Returns false when the printer failed; the
// print-out stops at the failed line.
bool printFlightPlan(pc::Printer& printer, const PlanTableSource& table);

} // namespace corvella
