/*
 * Measures and draws framed text with cairo from one set of constants, so that lines cut to
 * boxColumns and a box as high as boxHeight match what drawTextBox paints, which neither wraps nor
 * clips.
 */
#include "text_box.h"

namespace print {

namespace {

// The room of the title above the first line, and the blank inside the frame.
constexpr double titleRoom = 22;
constexpr double inside = 6;

} // namespace

std::size_t boxColumns(cairo_font_face_t* face, SheetSize sheet) {
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, boxTextSize, boxTextSize);
    const double cell = extentsOf(face, size, "M").x_advance;
    // The cast rounds down, so a character that fits only in part is not counted: 528 points at
    // 4.2 a cell give 125.
    return static_cast<std::size_t>((sheet.width - 2 * pageMargin - 2 * inside) / cell);
}

double boxHeight(std::size_t lines) {
    return titleRoom + 4 + static_cast<double>(lines) * boxLineHeight;
}

void drawTextBox(cairo_t* cr, const Box& box, const std::string& title,
                 const std::vector<std::string>& lines) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_stroke(cr);
    cairo_set_font_size(cr, boxTitleSize);
    cairo_move_to(cr, box.left + inside, box.top + 12);
    cairo_show_text(cr, title.c_str());
    cairo_set_font_size(cr, boxTextSize);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The baseline lies 0.8 of a line down, 6.72 below titleRoom for the first line.
        cairo_move_to(cr, box.left + inside,
                      box.top + titleRoom + (static_cast<double>(i) + 0.8) * boxLineHeight);
        cairo_show_text(cr, lines[i].c_str());
    }
}

} // namespace print
