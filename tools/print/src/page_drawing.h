// Draws printed pages with cairo, as a printer of 10 characters per inch (about 16.5 in
// condensed print) and 6 lines per inch would put them on paper, scaled down evenly so that the
// 8 x 11 inch print area fits inside the margins of the sheet.
#pragma once

#include "print_model.h"

#include <cairo.h>

namespace print {

enum class Paper { letter, a4 };

struct SheetSize {
    double width = 0; // in points, 72 to the inch
    double height = 0;
};

SheetSize sheetSizeOf(Paper paper);

// The extents of the text in the face scaled by the matrix, as a PDF sets it: metrics unhinted,
// advances not rounded to whole points.
cairo_text_extents_t extentsOf(cairo_font_face_t* face, const cairo_matrix_t& matrix,
                               const char* utf8);

class PageDrawing {
  public:
    PageDrawing(cairo_font_face_t* face, SheetSize sheet);

    // Draws one page on a cleared white sheet; the context's units are points.
    void draw(cairo_t* cr, const PrintedPage& page) const;

  private:
    struct Pitch {
        cairo_matrix_t textFont;
        cairo_matrix_t boxFont; // box, block and shade glyphs, stretched to fill the line
        double cellWidth = 0;
    };

    void drawGlyph(cairo_t* cr, const PrintedGlyph& glyph, double lineTop) const;

    cairo_font_face_t* face_;
    double left_ = 0;
    double top_ = 0;
    double lineHeight_ = 0;
    double unitWidth_ = 0; // one carriage unit
    Pitch normal_;
    Pitch condensed_;
    double textBaseline_ = 0; // below the top of the line
    double boxBaseline_ = 0;
};

} // namespace print
