// Makes printed pages into a PDF document, one sheet of the chosen paper per page.
#pragma once

#include "page_drawing.h"

#include <optional>
#include <string>
#include <vector>

namespace print {

// The bytes of the document, or nothing when cairo could not make it.
std::optional<std::string> pdfDocument(const std::vector<PrintedPage>& pages, Paper paper,
                                       cairo_font_face_t* face);

} // namespace print
