/*
 * Gives each station of a forecast a position by passing it through the waypoint lookup as a route
 * of one waypoint. placeStations first notes the data files that are absent, then sorts the
 * stations into placed and unplaced by what lookUpPlace returns.
 */
#include "corvella/winds/station_places.h"

#include "corvella/model/position_degrees.h"
#include "pc/console.h"
#include "pc/runtime.h"
#include "pc/unseen_backend.h"

namespace corvella {

namespace {

constexpr const char* dataFiles[] = {"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT"};

} // namespace

std::optional<WaypointPlace> lookUpPlace(std::string_view ident, const pc::Disk& disk,
                                         WaypointLookup& lookup, const PlannerFlags& flags) {
    // The lookup writes its CAUTION lines on a console: here one that nobody sees, since the
    // missing files are reported by name instead.
    pc::UnseenBackend backend;
    // This console lives only for one call, so what the lookup writes never reaches the user's
    // screen.
    pc::Console console(backend, pc::mainProgramCursorLeft);
    Route route;
    route.count = 1;
    Waypoint& waypoint = route.waypoints[1];
    waypoint.ident = std::string(ident);
    // Short identifiers are blank-filled to four characters, "LAX" to "LAX "; longer ones go in
    // uncut.
    if (waypoint.ident.size() < 4) waypoint.ident.resize(4, ' ');
    if (!lookup.lookupWaypoint(console, disk, flags, route, 1)) return std::nullopt;
    // The reference still points into the route, so this reads the identifier and texts after the
    // lookup has worked on them.
    return WaypointPlace{waypoint.ident,
                         {toDecimalDegrees(waypoint.latText), toDecimalDegrees(waypoint.lonText)}};
}

StationPlaces placeStations(const forecast::Product& product, const pc::Disk& disk,
                            WaypointLookup& lookup) {
    StationPlaces places;
    for (const char* name : dataFiles)
        if (!disk.findHereThenB(name)) places.missingFiles.push_back(name);

    PlannerFlags flags;
    flags.yourDataToggle = "OFF";
    for (const forecast::StationForecast& station : product.stations) {
        if (auto place = lookUpPlace(station.ident, disk, lookup, flags))
            places.placed.push_back({station, place->position});
        else
            places.unplaced.push_back(station.ident);
    }
    return places;
}

} // namespace corvella
