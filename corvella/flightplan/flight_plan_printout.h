// The FLIGHT PLAN on paper: the table built again from the stored legs, the average ground
// speed marked, then the block of the figures the plan used and seven empty lines.
#pragma once

#include "corvella/model/program_state.h"
#include "pc/printer.h"

namespace corvella {

// Prints one whole print-out as one printer job. Returns false when the printer failed; the
// print-out stops at the failed line.
bool printFlightPlan(pc::Printer& printer, ProgramState& state);

} // namespace corvella
