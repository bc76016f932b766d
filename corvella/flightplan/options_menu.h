// The OPTIONS menu under the FLIGHT PLAN: the plan's figures and cruise altitude changed for
// this plan only, the wind toggle and WIND TABLE, the fuel unit, the reversed route, MORE
// OPTIONS, and a new plan made from it all.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen optionsMenu(const PlannerContext& planner);

} // namespace corvella
