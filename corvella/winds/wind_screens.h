// The wind screens as one screen of the planner: WIND ENTRY, WIND TABLE and the wind menu,
// left along the return markers of the flags.
#pragma once

#include "corvella/model/program_state.h"
#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen windScreens(const PlannerContext& planner);

// Leaves the wind screens for the screen that opened them, as the return markers say.
Screen leaveWindScreens(pc::Console& console, ProgramState& state);

} // namespace corvella
