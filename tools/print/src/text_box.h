// The framed boxes of text on a map page and on the pages of airports after it: a title and
// lines set in the monospaced font, as wide as the print area of the sheet.
#pragma once

#include "label_boxes.h"
#include "page_drawing.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace print {

inline constexpr double pageMargin = 36;
inline constexpr double boxTitleSize = 8;
inline constexpr double boxTextSize = 7;
inline constexpr double boxLineHeight = 8.4;

// Under the title of every page of corvella-print's own.
inline constexpr const char* notForNavigation =
    "Not for navigation: check every figure against current charts and publications.";

// The characters a line of such a box holds on the sheet.
std::size_t boxColumns(cairo_font_face_t* face, SheetSize sheet);

// The height of a box of that many lines under its title.
double boxHeight(std::size_t lines);

// The frame, the title and the lines; the context's font face is the monospaced one.
void drawTextBox(cairo_t* cr, const Box& box, const std::string& title,
                 const std::vector<std::string>& lines);

} // namespace print
