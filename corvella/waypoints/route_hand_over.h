// The end of the FINDING pass: every slot 1 to state.route.count holds its identifier, K
// prefix, position, variation, frequency and elevation texts, and the route goes to the
// flight plan.
#pragma once

#include "corvella/model/screen.h"
#include "pc/console.h"

namespace corvella {

Screen handOverRoute(pc::Console& console);

} // namespace corvella
