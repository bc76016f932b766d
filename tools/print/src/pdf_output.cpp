#include "pdf_output.h"

#include <cairo-pdf.h>

namespace print {

namespace {

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::FILE*>(closure);
    return std::fwrite(data, 1, length, out) == length ? CAIRO_STATUS_SUCCESS
                                                       : CAIRO_STATUS_WRITE_ERROR;
}

} // namespace

bool writePdf(const std::vector<PrintedPage>& pages, Paper paper, cairo_font_face_t* face,
              std::FILE* out) {
    SheetSize sheet = sheetSizeOf(paper);
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(writeToFile, out, sheet.width, sheet.height);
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
    bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn && written && std::fflush(out) == 0 && !std::ferror(out);
}

} // namespace print
