// The blank form printer program: the start screen, the choice of form style, the number of
// pages, and two blank FLIGHT PLAN forms on each printed page.
#pragma once

#include "pc/runtime.h"

namespace blankform {

void runBlankFormPrinter(pc::Machine& machine);

} // namespace blankform
