// Makes printed pages into a PDF document, one sheet of the chosen paper per page.
#pragma once

#include "page_drawing.h"

#include <cairo.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace print {

// Draws sheet number i (from 0) on a context whose units are points.
using SheetDrawer = std::function<void(cairo_t*, std::size_t)>;

// A document of that many sheets of the paper, each drawn by the drawer; its bytes, or nothing
// when cairo could not make it.
std::optional<std::string> pdfOfSheets(std::size_t count, Paper paper, const SheetDrawer& draw);

// The bytes of the document, or nothing when cairo could not make it.
std::optional<std::string> pdfDocument(const std::vector<PrintedPage>& pages, Paper paper,
                                       cairo_font_face_t* face);

} // namespace print
