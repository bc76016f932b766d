/*
 * Turns fixes from two sources into the same GpxRoute form. Print-outs are placed by placeFixes,
 * while the names in a route file are looked up through DataFiles and their position texts
 * converted. Both paths read their results by index beside the input list, share describe for the
 * description, and stop at the first fix without a position. Texts stay in code page 437 until
 * they are stored or reported.
 */
#include "gpx_routes.h"

#include "fix_places.h"

#include "corvella/flightplan/flight_plan_table.h"
#include "corvella/routes/route_file.h"
#include "pc/blanks.h"
#include "pc/cp437.h"

namespace print {

namespace {

std::string trailingBlanksCut(std::string_view text) {
    return std::string(pc::withoutTrailingBlanks(text));
}

// What the fix is and how it is tuned or how high it lies: "VOR 112.9", "airport, elevation
// 75 ft", "user waypoint, frequency 122.8".
std::string describe(std::optional<FixKind> kind, const std::string& frequency,
                     const std::string& elevation) {
    // An empty kind equals none of the values, so an unknown fix is not a radio and is called
    // "waypoint".
    bool radio = kind == FixKind::vor || kind == FixKind::ndb;
    std::string text = !kind                      ? "waypoint"
                       : kind == FixKind::vor     ? "VOR"
                       : kind == FixKind::ndb     ? "NDB"
                       : kind == FixKind::airport ? "airport"
                                                  : "user waypoint";
    if (!frequency.empty() && frequency != "-----")
        text += radio ? " " + (kind == FixKind::vor ? tunedFrequency(frequency) : frequency)
                      : ", frequency " + frequency;
    // The first character is the mark of the elevation line: "e450" gives "450", while an empty
    // text or a lone "e" adds nothing.
    if (elevation.size() > 1) text += ", elevation " + elevation.substr(1) + " ft";
    return pc::cp437ToUtf8(text);
}

} // namespace

GpxRoutes routesOfPrintOuts(const std::vector<FlightPlanPrintOut>& printOuts, bool all,
                            DataFiles& data) {
    GpxRoutes result;
    // Without all, only the last index is visited. For an empty list size() - 1 wraps to the
    // largest value, so the loop does not run.
    for (std::size_t k = all ? 0 : printOuts.size() - 1; k < printOuts.size(); ++k) {
        const FlightPlanPrintOut& plan = printOuts[k];
        std::vector<FixPlace> places = placeFixes(plan, data);
        GpxRoute route;
        // Needs at least one fix, since front and back are undefined on an empty vector.
        route.name = pc::cp437ToUtf8(plan.fixes.front().name + " to " + plan.fixes.back().name);
        for (std::size_t i = 0; i < plan.fixes.size(); ++i) {
            const PrintedFix& fix = plan.fixes[i];
            if (!places[i].position) {
                result.error = "the FLIGHT PLAN at line " + std::to_string(plan.firstLine) + ": " +
                               pc::cp437ToUtf8(fix.name) +
                               " cannot be placed: " + pc::cp437ToUtf8(places[i].whyNotPlaced);
                // Drops the routes already finished too: with all, a bad fix in the third
                // print-out also discards the first two.
                result.routes.clear();
                return result;
            }
            // Longitude stays positive to the west here; gpxDocument turns the sign when it
            // writes.
            route.points.push_back({places[i].position->latitude, places[i].position->longitude,
                                    pc::cp437ToUtf8(fix.name),
                                    describe(places[i].kind, fix.frequency, fix.elevation)});
        }
        result.routes.push_back(std::move(route));
    }
    return result;
}

GpxRoutes routeOfRouteFile(std::string_view content, const std::string& fileName, DataFiles& data) {
    GpxRoutes result;
    std::vector<std::string> items = corvella::routeFileItems(content);
    if (items.size() < 2) {
        result.error = fileName + " holds fewer than two waypoints";
        return result;
    }
    // The names are looked up together, and answer i belongs to items[i].
    std::vector<std::optional<FoundFix>> found = data.lookUpRoute(items);
    GpxRoute route;
    route.name = pc::cp437ToUtf8(fileName);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i]) {
            result.error = fileName + ": " + pc::cp437ToUtf8(trailingBlanksCut(items[i])) +
                           " is in none of the data files (NAVAIDS.DAT, AIRPORT1.DAT, "
                           "AIRPORTX.DAT, YOURDATA.DAT)";
            // Nothing has been added to result.routes yet, so there is nothing to clear.
            return result;
        }
        const corvella::Waypoint& w = found[i]->waypoint;
        corvella::PositionDegrees position = positionOf(w.latText, w.lonText, w.varText);
        // describe cuts off the first character of the elevation, so it must get the form made by
        // elevationLine and not the bare number.
        route.points.push_back(
            {position.latitude, position.longitude,
             pc::cp437ToUtf8(trailingBlanksCut(corvella::displayName(w))),
             describe(found[i]->kind, trailingBlanksCut(corvella::frequencyText(w.freqText)),
                      elevationLine(w.elevText))});
    }
    result.routes.push_back(std::move(route));
    return result;
}

} // namespace print
