/*
 * Draws one page of airport lines: a title, two small notes and a text box that grows with its
 * lines. airportsPageLines tells how many lines fit on a sheet, and the caller must cut the text
 * to that number beforehand, because the drawing does not check it.
 */
#include "airports_page.h"

#include "text_box.h"

#include "pc/cp437.h"

namespace print {

namespace {

constexpr double titleSize = 11;
constexpr double noteSize = 6.5;
// The notes have their baselines 22 and 30 below the margin; the box starts at 38, clear of both.
constexpr double boxTop = pageMargin + titleSize + 27;

} // namespace

std::size_t airportsPageLines(SheetSize sheet) {
    // The height of an empty box is taken off first, so the rest is for lines alone. The cast
    // rounds down, leaving out a line that would fit only in part.
    const double room = sheet.height - pageMargin - boxTop - boxHeight(0);
    return static_cast<std::size_t>(room / boxLineHeight);
}

void drawAirportsPage(cairo_t* cr, SheetSize sheet, cairo_font_face_t* face,
                      const AirportsPage& page) {
    // The plan must be set and have at least one fix, since the title uses the first and the last.
    const FlightPlanPrintOut& plan = *page.plan;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_face(cr, face);
    std::string title = "AIRPORTS EN ROUTE   " + pc::cp437ToUtf8(plan.airplane) + "   " +
                        pc::cp437ToUtf8(plan.fixes.front().name) + " to " +
                        pc::cp437ToUtf8(plan.fixes.back().name);
    if (page.count > 1)
        title += "   page " + std::to_string(page.number) + " of " + std::to_string(page.count);
    cairo_set_font_size(cr, titleSize);
    cairo_move_to(cr, pageMargin, pageMargin + titleSize);
    cairo_show_text(cr, title.c_str());
    cairo_set_font_size(cr, noteSize);
    cairo_move_to(cr, pageMargin, pageMargin + titleSize + 11);
    cairo_show_text(cr, "The airports of the plan between its departure and its destination, "
                        "after its map page.");
    cairo_move_to(cr, pageMargin, pageMargin + titleSize + 19);
    cairo_show_text(cr, notForNavigation);
    const Box box{pageMargin, boxTop, sheet.width - pageMargin,
                  boxTop + boxHeight(page.lines.size())};
    drawTextBox(cr, box, "AIRPORTS   " + page.heading, page.lines);
    cairo_restore(cr);
}

} // namespace print
