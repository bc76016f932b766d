// One whole plan computation over the present route, up to the table.
#pragma once

#include "corvella/model/program_state.h"
#include "corvella/model/wind_stages.h"
#include "pc/console.h"

namespace corvella {

// Rebuilds state.flightPlan from its converted positions: climb minutes, "Assembling Flight
// Plan data...", leg geometry (with wind matching when the wind toggle is ON), the ground
// speeds with or without winds, and the caution when the toggle is ON and no wind matched.
void computeFlightPlan(pc::Console& console, ProgramState& state, WindStages& winds);

} // namespace corvella
