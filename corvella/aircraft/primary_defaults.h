// PRIMARY DEFAULTS: the home screen, with the airplane in use and its nine figures.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen showPrimaryDefaults(const PlannerContext& planner);

} // namespace corvella
