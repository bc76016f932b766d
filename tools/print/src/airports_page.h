// A page after a map page that holds the runways and frequencies of the airports en route
// that did not fit on the map page.
#pragma once

#include "flight_plan_reading.h"
#include "page_drawing.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace print {

struct AirportsPage {
    const FlightPlanPrintOut* plan = nullptr;
    std::string heading;
    std::vector<std::string> lines;
    std::size_t number = 1; // of the pages of airports of the plan, from 1
    std::size_t count = 1;
};

// The lines of airports a page holds.
std::size_t airportsPageLines(SheetSize sheet);

void drawAirportsPage(cairo_t* cr, SheetSize sheet, cairo_font_face_t* face,
                      const AirportsPage& page);

} // namespace print
