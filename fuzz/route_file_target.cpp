// Route files as the planner loads and saves them. A load takes at most 20 identifiers, none
// holding a control byte or a double quote, each as a route slot holds it. Saving a route and
// loading the file again gives back the identifier of every slot as it was loaded or typed
// (blank ones, ones with a leading blank or a comma, and ones whose K the lookup set aside
// included), and saving what was loaded gives the same bytes again.
#include <algorithm>

#include "corvella/routes/route_file.h"
#include "corvella/waypoints/waypoint_grid.h"
#include "fuzz/scratch.h"
#include "fuzz/targets.h"

namespace fuzz {

namespace {

using corvella::Route;

// A slot's identifier as it was loaded or typed, before the lookup set a leading K aside
// (which it does only for identifiers of four characters).
std::string identBeforeLookup(const corvella::Waypoint& waypoint) {
    if (waypoint.identPrefix.empty()) return waypoint.ident;
    return (waypoint.identPrefix + waypoint.ident).substr(0, 4);
}

void requireSavedRouteLoadsBack(const Route& route) {
    const std::string saved = corvella::routeFileContent(route);
    Route again;
    corvella::takeLoadedItems(again, corvella::routeFileItems(saved));
    require(again.count == route.count);
    for (int slot = 1; slot <= route.count; ++slot)
        require(again.waypoints[slot].ident == identBeforeLookup(route.waypoints[slot]));
    require(corvella::routeFileContent(again) == saved);
}

// The route after the lookup has set aside the K of every four-character identifier that
// starts with one.
Route withKsSetAside(Route route) {
    for (int slot = 1; slot <= route.count; ++slot) {
        corvella::Waypoint& waypoint = route.waypoints[slot];
        if (waypoint.ident.size() != 4 || waypoint.ident[0] != 'K') continue;
        waypoint.identPrefix = "K";
        waypoint.ident = waypoint.ident.substr(1) + " ";
    }
    return route;
}

// The lines of the bytes typed into the grid: what a cell takes of each (no control byte, no
// double quote, at most five characters); an empty cell ends the entry.
Route typedRoute(std::string_view bytes) {
    Route route;
    while (!bytes.empty() && route.count < Route::maxWaypoints) {
        std::string_view line = bytes.substr(0, bytes.find('\n'));
        bytes.remove_prefix(std::min(bytes.size(), line.size() + 1));
        std::string text;
        for (char ch : line)
            if (static_cast<unsigned char>(ch) >= 32 && ch != '"' && text.size() < 5) text += ch;
        if (text.empty()) break;
        route.waypoints[++route.count].ident = corvella::storedIdent(text);
    }
    return route;
}

} // namespace

int routeFile(const std::uint8_t* data, std::size_t size) {
    auto items = corvella::routeFileItems(bytesOf(data, size));
    require(items.size() <= static_cast<std::size_t>(Route::maxWaypoints));
    for (const std::string& item : items) {
        for (char c : item)
            require(static_cast<unsigned char>(c) >= 32 && c != '"');
    }
    Route loaded;
    corvella::takeLoadedItems(loaded, items);
    for (int slot = 1; slot <= loaded.count; ++slot)
        require(loaded.waypoints[slot].ident.size() == 4 ||
                loaded.waypoints[slot].ident.size() == 5);
    requireSavedRouteLoadsBack(loaded);
    requireSavedRouteLoadsBack(withKsSetAside(loaded));
    requireSavedRouteLoadsBack(typedRoute(bytesOf(data, size)));
    return 0;
}

} // namespace fuzz
