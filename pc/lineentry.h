// Typed entry of a whole line, ended by <RET>, with backspace editing. After <RET> the cursor
// stays right after the typed text; no line end is printed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pc/console.h"

namespace pc {

inline constexpr std::size_t longestTypedLine = 255;

// The raw line as typed: printable characters only; past the longest line a key beeps.
std::string typeLine(Console& console, std::size_t maxLength = longestTypedLine);

// Prints the prompt, then takes a line. A comma or a double quote is refused with
// "Redo from start" and the prompt again. Leading blanks are removed.
std::string enterText(Console& console, std::string_view prompt);

// Prints the prompt, then takes a decimal number; an empty line gives 0. Anything else is
// refused with "Redo from start" and the prompt again.
float enterNumber(Console& console, std::string_view prompt);

} // namespace pc
