// The planner's help viewer: HELP4.OVL shown page by page, a "^" line starting a new page
// after a key, "." lines left out. It returns to its caller, the PROGRAM CONTROL MENU.
#pragma once

#include "pc/runtime.h"

namespace corvella {

void showHelp(pc::Machine& machine);

} // namespace corvella
