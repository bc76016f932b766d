#include "page_drawing.h"

#include "pc/cp437.h"

#include <algorithm>

namespace print {

namespace {

constexpr double pointsPerInch = 72;
constexpr double margin = 0.3 * pointsPerInch;
constexpr double printWidth = 8 * pointsPerInch;
constexpr double printHeight = linesPerPage * pointsPerInch / 6;

// Box-drawing, block and shade characters join their neighbours above and below, so they are
// drawn to the full height of the line instead of the height of the letters.
bool joinsVertically(char32_t c) {
    return c >= 0x2500 && c <= 0x259F;
}

} // namespace

cairo_text_extents_t extentsOf(cairo_font_face_t* face, const cairo_matrix_t& matrix,
                               const char* utf8) {
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &matrix, &identity, options);
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(font, utf8, &extents);
    cairo_scaled_font_destroy(font);
    cairo_font_options_destroy(options);
    return extents;
}

SheetSize sheetSizeOf(Paper paper) {
    if (paper == Paper::a4) return {210 / 25.4 * pointsPerInch, 297 / 25.4 * pointsPerInch};
    return {8.5 * pointsPerInch, 11 * pointsPerInch};
}

PageDrawing::PageDrawing(cairo_font_face_t* face, SheetSize sheet) : face_(face) {
    double scale = std::min((sheet.width - 2 * margin) / printWidth,
                            (sheet.height - 2 * margin) / printHeight);
    left_ = (sheet.width - printWidth * scale) / 2;
    top_ = (sheet.height - printHeight * scale) / 2;
    lineHeight_ = printHeight * scale / linesPerPage;
    unitWidth_ = printWidth * scale / carriageWidth;

    // The full block fills a character cell of the font: its ink gives the cell's height and
    // place, its advance the width. It is measured at a large size, in ems.
    constexpr double measuringSize = 1000;
    const std::string block = pc::glyphToUtf8(219);
    cairo_matrix_t measuring;
    cairo_matrix_init_scale(&measuring, measuringSize, measuringSize);
    cairo_text_extents_t cell = extentsOf(face, measuring, block.c_str());
    cell.x_advance /= measuringSize;
    cell.height /= measuringSize;
    cell.y_bearing /= measuringSize;
    double normalCell = normalWidth * unitWidth_;
    double size = normalCell / cell.x_advance;
    // Stretched a little beyond the line, so that no seam of light shows between the lines
    // where the edges of two glyphs meet.
    constexpr double overlap = 0.02;
    double stretch = lineHeight_ * (1 + overlap) / (cell.height * size);

    for (Pitch* pitch : {&normal_, &condensed_}) {
        pitch->cellWidth = (pitch == &normal_ ? normalWidth : condensedWidth) * unitWidth_;
        double width = size * pitch->cellWidth / normalCell;
        cairo_matrix_init_scale(&pitch->textFont, width, size);
        cairo_matrix_init_scale(&pitch->boxFont, width, size * stretch);
    }
    // Letters stand with the middle of the font's cell on the middle of the line; the stretched
    // glyphs fill the line from top to bottom.
    textBaseline_ = lineHeight_ / 2 - (cell.y_bearing + cell.height / 2) * size;
    boxBaseline_ = -cell.y_bearing * size * stretch - lineHeight_ * overlap / 2;
}

void PageDrawing::drawGlyph(cairo_t* cr, const PrintedGlyph& glyph, double lineTop) const {
    char32_t c = pc::cp437Glyphs[glyph.byte];
    if (c == ' ' || c == 0x00A0) return;
    const Pitch& pitch = glyph.condensed ? condensed_ : normal_;
    bool box = joinsVertically(c);
    cairo_set_font_matrix(cr, box ? &pitch.boxFont : &pitch.textFont);
    cairo_move_to(cr, left_ + glyph.x * unitWidth_, lineTop + (box ? boxBaseline_ : textBaseline_));
    cairo_show_text(cr, pc::glyphToUtf8(glyph.byte).c_str());
}

void PageDrawing::draw(cairo_t* cr, const PrintedPage& page) const {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_face(cr, face_);
    for (std::size_t i = 0; i < page.lines.size(); ++i)
        for (const PrintedGlyph& glyph : page.lines[i].glyphs)
            drawGlyph(cr, glyph, top_ + i * lineHeight_);
    cairo_restore(cr);
}

} // namespace print
