// MORE OPTIONS: every control key of the planner explained and offered at once, opened from
// the OPTIONS menu over the saved FLIGHT PLAN screen.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen moreOptions(const PlannerContext& planner);

} // namespace corvella
