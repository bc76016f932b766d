// The pages of a print-out as UTF-8 text: one line of text per printed line, the code page 437
// glyphs as their Unicode characters, trailing blanks dropped, and a form feed between pages.
#pragma once

#include "print_model.h"

#include <string>
#include <vector>

namespace print {

std::string pagesAsUtf8(const std::vector<PrintedPage>& pages);

} // namespace print
