/*
 * Keeps the forecast of a run and puts its winds into the wind table before a plan is computed.
 * fillWindTableFromForecast passes the planner's disk and state to fillWindTable, which places the
 * stations once, pairs the route's identifiers with their positions and replaces the table with
 * what filledWindTable returns. used_ records that forecast winds reached the table, and
 * closingLine words where they came from.
 */
#include "corvella/winds/forecast_winds.h"

#include <algorithm>
#include <utility>

#include "corvella/waypoints/waypoint_lookup.h"
#include "corvella/winds/forecast_fill.h"
#include "corvella/winds/station_places.h"
#include "forecast/product_times.h"

namespace corvella {

namespace {

// Identifier and position are paired by slot number, counted from 1, so the positions must be
// those of the present route.
std::vector<RoutePoint> routePoints(const ProgramState& state) {
    std::vector<RoutePoint> points;
    for (int k = 1; k <= state.route.count; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const PositionDegrees& position = state.flightPlan.positions[slot];
        points.push_back(
            {state.route.waypoints[slot].ident, {position.latitude, position.longitude}});
    }
    return points;
}

bool holdsForecastEntry(const WindTable& table) {
    return std::any_of(table.entries.begin(), table.entries.end(), [](const WindEntry& entry) {
        return !entry.station.empty() && entry.fromForecast;
    });
}

} // namespace

ForecastWinds::ForecastWinds(std::filesystem::path file, forecast::LoadedProduct loaded)
    : file_(std::move(file)), loaded_(std::move(loaded)) {}

void ForecastWinds::fillWindTable(const pc::Disk& disk, ProgramState& state) {
    if (state.flags.windToggle != "ON") return;
    // An empty result is kept as well, so the placing is not repeated at later fills.
    if (!placed_) {
        // A lookup of its own, so that the planner's open files stay as its lookups left them.
        WaypointLookup lookup;
        placed_ = placeStations(loaded_.product, disk, lookup).placed;
    }
    state.windTable = filledWindTable(routePoints(state), loaded_.product, *placed_,
                                      state.route.cruiseAltitude, state.windTable);
    // Once set, used_ stays set, even if a later table holds typed entries instead.
    if (holdsForecastEntry(state.windTable)) used_ = true;
}

std::string ForecastWinds::closingLine() const {
    const forecast::Product& product = loaded_.product;
    const forecast::ProductTimes& times = loaded_.times;
    std::string name = !product.name.empty() ? product.name : product.heading;
    return "Winds aloft from " + file_.string() + (name.empty() ? "" : " (" + name + ")") +
           ": valid " + forecast::dayTimeText(times.valid) + ", for use " +
           forecast::dayTimeText(times.useFrom) + "-" + forecast::dayTimeText(times.useTo) + " UTC";
}

void fillWindTableFromForecast(const PlannerContext& planner) {
    // In a run without a forecast the pointer is null and the table stays as it is.
    if (planner.forecastWinds)
        planner.forecastWinds->fillWindTable(planner.machine.disk, planner.state);
}

} // namespace corvella
