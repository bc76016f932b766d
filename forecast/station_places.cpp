/*
 * Finds a position for each station of a product by running its identifier through the flight
 * planner's waypoint lookup. A station ends up in either placed or unplaced, in product order, and
 * data files that cannot be found are listed by name without stopping the lookups.
 */
#include "forecast/station_places.h"

#include "corvella/flightplan/leg_geometry.h"
#include "corvella/shell/planner_flags.h"
#include "pc/console.h"
#include "pc/runtime.h"

namespace forecast {

namespace {

// The lookup writes its CAUTION lines on a console: here one that nobody sees, since the
// missing files are reported by name instead.
class UnseenBackend : public pc::Backend {
  public:
    void present(const pc::Page&, pc::CursorState) override {}
    void bell() override {}
    // Returns an empty key at once, so a read through this backend does not wait for a user.
    pc::Key readKey(int) override { return {}; }
    void sleepMs(int) override {}
};

constexpr const char* dataFiles[] = {"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT"};

} // namespace

StationPlaces placeStations(const Product& product, const pc::Disk& disk,
                            corvella::WaypointLookup& lookup) {
    StationPlaces places;
    for (const char* name : dataFiles)
        if (!disk.findHereThenB(name)) places.missingFiles.push_back(name);

    UnseenBackend backend;
    pc::Console console(backend, pc::mainProgramCursorLeft);
    corvella::PlannerFlags flags;
    flags.yourDataToggle = "OFF";
    for (const StationForecast& station : product.stations) {
        corvella::Route route;
        route.count = 1;
        // The one waypoint stands at index 1, the same number that goes to the lookup.
        corvella::Waypoint& waypoint = route.waypoints[1];
        waypoint.ident = station.ident;
        // Pads "ABQ" to "ABQ "; an identifier over four characters would be cut. The results below
        // use station.ident, without the padding.
        waypoint.ident.resize(4, ' ');
        if (!lookup.lookupWaypoint(console, disk, flags, route, 1)) {
            places.unplaced.push_back(station.ident);
            continue;
        }
        GeoPosition position{corvella::toDecimalDegrees(waypoint.latText),
                             corvella::toDecimalDegrees(waypoint.lonText)};
        places.placed.push_back({station, position});
    }
    return places;
}

} // namespace forecast
