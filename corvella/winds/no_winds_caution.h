// The caution shown before a plan made without winds while the wind toggle is ON.
#pragma once

#include "pc/console.h"

namespace corvella {

// Writes the caution and waits for <RET>; other keys are ignored.
void showNoWindsCaution(pc::Console& console);

} // namespace corvella
