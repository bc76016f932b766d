// A waypoint entered by hand, by latitude and longitude or by magnetic direction and distance
// from the previous waypoint, with optional variation, frequency and elevation.
#pragma once

#include "corvella/model/program_state.h"
#include "pc/console.h"

namespace corvella {

enum class ManualOutcome { accepted, backToDialog };

// Starts with the coordinates form; <RET> on an empty latitude switches to the direction
// form, except for slot 1, which has no previous waypoint to start from. A confirmed waypoint
// fills the slot and is queued for YOURDATA.DAT when it fits that file.
ManualOutcome enterByCoordinates(pc::Console& console, ProgramState& state, int slot);

} // namespace corvella
