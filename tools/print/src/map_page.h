// The map page that follows a FLIGHT PLAN print-out: the route drawn to scale on a conformal
// projection centred on it, north up, with its fixes, its legs labelled with the magnetic
// course and distance as printed, a scale bar in nautical miles, the state borders and the
// airports of AIRPORT1.DAT around it; under the map the box of the runways and frequencies of
// the plan's airports, when it has any, and the box of the pilot's checks.
#pragma once

#include "border_file.h"
#include "fix_places.h"
#include "flight_plan_reading.h"
#include "map_airports.h"
#include "page_drawing.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace print {

struct MapPage {
    const FlightPlanPrintOut* plan = nullptr;
    std::vector<FixPlace> places;       // one per fix of the plan
    std::vector<std::string> dataCycle; // the sentences of the check of the data's age
    std::string airportsHeading;
    std::vector<std::string> airportLines; // of the box of the airports; no box when empty
};

// The most lines the box of the airports takes on a map page: the rest goes on pages after it.
inline constexpr std::size_t airportLinesOnMapPage = 16;

// What every map page draws around the route.
struct MapBackground {
    const std::vector<BorderLine>* borders = nullptr;
    const std::vector<MapAirport>* airports = nullptr;
};

void drawMapPage(cairo_t* cr, SheetSize sheet, cairo_font_face_t* face, const MapPage& page,
                 const MapBackground& background);

} // namespace print
