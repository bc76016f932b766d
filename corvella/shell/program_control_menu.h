// The PROGRAM CONTROL MENU: the six data-file toggles of this run, help, restart and quit.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen programControlMenu(const PlannerContext& planner);

} // namespace corvella
