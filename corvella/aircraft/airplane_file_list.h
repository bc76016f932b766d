// The airplane file list reached from PRIMARY DEFAULTS with <L>: select a file to use.
#pragma once

#include "corvella/model/screen.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

Screen airplaneFileList(const PlannerContext& planner);

} // namespace corvella
