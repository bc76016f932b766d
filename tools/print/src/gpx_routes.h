// The routes to write as GPX: those of the FLIGHT PLAN print-outs (the last, or every one),
// placed as on the map pages, or that of a saved route file, looked up in the data files as
// the planner looks up a loaded route. A fix that cannot be placed makes the whole output
// fail: a route with a point left out would lead elsewhere.
#pragma once

#include "data_files.h"
#include "flight_plan_reading.h"
#include "gpx_output.h"

#include <string>
#include <string_view>
#include <vector>

namespace print {

struct GpxRoutes {
    std::vector<GpxRoute> routes;
    std::string error; // why there is no output; empty when there is
};

GpxRoutes routesOfPrintOuts(const std::vector<FlightPlanPrintOut>& printOuts, bool all,
                            DataFiles& data);

GpxRoutes routeOfRouteFile(std::string_view content, const std::string& fileName, DataFiles& data);

} // namespace print
