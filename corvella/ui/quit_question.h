// The quit question every screen with a <Q> key asks.
#pragma once

#include "pc/runtime.h"

namespace corvella {

// "QUIT PROGRAM? (Y/N)" on a cleared screen; true when it is answered "Y" or "y".
bool askQuitProgram(pc::Console& console);

// The quit question: returns only when the user does not quit.
void confirmQuit(pc::Machine& machine);

} // namespace corvella
