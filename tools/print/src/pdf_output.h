// Writes printed pages as a PDF document, one sheet of the chosen paper per page.
#pragma once

#include "page_drawing.h"

#include <cstdio>
#include <vector>

namespace print {

// False when the PDF could not be made or written completely.
bool writePdf(const std::vector<PrintedPage>& pages, Paper paper, cairo_font_face_t* face,
              std::FILE* out);

} // namespace print
