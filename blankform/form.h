// The blank FLIGHT PLAN form: 30 printer lines, drawn with the PC's box characters or with
// plain characters for printers that lack them.
#pragma once

#include <array>
#include <string>

namespace blankform {

enum class FormStyle { graphics = 1, plain = 2 };

inline constexpr int formLineCount = 30;

// The lines of one form as code page 437 bytes, without line ends or trailing blanks.
std::array<std::string, formLineCount> formLines(FormStyle style);

} // namespace blankform
