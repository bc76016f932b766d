// The end of the FINDING pass: every slot 1 to state.route.count holds its identifier, K
// prefix, position, variation, frequency and elevation texts, and the route goes to the
// flight plan.
#pragma once

#include "corvella/shell/screen.h"

namespace corvella {

Screen handOverRoute(pc::Machine& machine, ProgramState& state);

} // namespace corvella
