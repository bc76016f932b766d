// The screen shown before a print-out of many pages: align the print head with the top of the
// paper, any key to begin, <ESC> to abort, and a note of the print-out's length. The caller
// waits for the key.
#pragma once

#include <string_view>

#include "pc/console.h"

namespace pc {

void showPrintAlignment(Console& console, std::string_view lengthNote);

} // namespace pc
