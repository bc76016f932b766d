#include "pdf_output.h"

#include <cairo-pdf.h>

namespace print {

namespace {

cairo_status_t appendToDocument(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<std::string> pdfDocument(const std::vector<PrintedPage>& pages, Paper paper,
                                       cairo_font_face_t* face) {
    std::string document;
    SheetSize sheet = sheetSizeOf(paper);
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(appendToDocument, &document, sheet.width, sheet.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "corvella-print");
    cairo_t* cr = cairo_create(surface);
    PageDrawing drawing(face, sheet);
    for (const PrintedPage& page : pages) {
        drawing.draw(cr, page);
        cairo_show_page(cr);
    }
    bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!drawn || !finished) return std::nullopt;
    return document;
}

} // namespace print
