// The FINDING pass: every slot of the route entered is looked up in order; a slot no file
// knows goes to the not-found dialog.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen lookupRoute(const PlannerContext& planner);

} // namespace corvella
