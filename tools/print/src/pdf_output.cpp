/*
 * Cairo streams the PDF into a string in memory while the drawer fills one sheet after another.
 * The bytes are returned only when both the drawing and the closing of the surface succeeded.
 */
#include "pdf_output.h"

#include <cairo-pdf.h>

namespace print {

namespace {

// The closure is the string in pdfOfSheets, which must outlive the surface writing to it.
cairo_status_t appendToDocument(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<std::string> pdfOfSheets(std::size_t count, Paper paper, const SheetDrawer& draw) {
    std::string document;
    SheetSize sheet = sheetSizeOf(paper);
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(appendToDocument, &document, sheet.width, sheet.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "corvella-print");
    cairo_t* cr = cairo_create(surface);
    for (std::size_t i = 0; i < count; ++i) {
        draw(cr, i);
        cairo_show_page(cr);
    }
    // A cairo context keeps its first error, so one look after the loop covers every sheet; it
    // must come before the destroy.
    bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // Finishing writes the end of the document, so the surface's status counts only after it.
    cairo_surface_finish(surface);
    bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!drawn || !finished) return std::nullopt;
    return document;
}

std::optional<std::string> pdfDocument(const std::vector<PrintedPage>& pages, Paper paper,
                                       cairo_font_face_t* face) {
    PageDrawing drawing(face, sheetSizeOf(paper));
    return pdfOfSheets(pages.size(), paper,
                       [&](cairo_t* cr, std::size_t i) { drawing.draw(cr, pages[i]); });
}

} // namespace print
