// The start of the planner: the title panel and WARNING, DEFAULT.DAT and the airplane file it
// names.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen startProgram(const PlannerContext& planner);

} // namespace corvella
