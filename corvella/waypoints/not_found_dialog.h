// What follows when no enabled file knows a slot: the not-found message and its dialog, the
// correct-entry prompt, and the hand entry of the waypoint.
#pragma once

#include "corvella/model/program_state.h"
#include "pc/runtime.h"

namespace corvella {

enum class SlotOutcome {
    lookUpAgain, // the identifier was corrected
    accepted,    // entered by hand: the pass goes on with the next slot
    restart,     // WAYPOINT ENTRY starts again
    nameSearch,  // the name search, then the same identifier is looked up again
};

SlotOutcome notFoundDialog(pc::Machine& machine, ProgramState& state, int slot);

// Reads a new identifier for the slot at row 15 and shows it in the slot's grid cell. A line
// holding "?" makes the identifier "?", which the FINDING pass takes as a call for the name
// search.
void correctEntryPrompt(pc::Console& console, Route& route, int slot);

} // namespace corvella
