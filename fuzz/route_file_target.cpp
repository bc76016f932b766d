// Route files as the planner loads them: at most 20 identifiers, none holding a control byte
// or a double quote, each held as a route slot holds it; a route loaded, saved and loaded again
// is the same route, but for the blanks around a quoted identifier, which the saved route does
// not keep. An item that loads as a blank slot (two commas, empty quotes, blanks in quotes
// before the cut to four characters) is left out of a saved route, and a quoted item may hold a
// comma, which splits its saved line: such routes are only loaded.
#include "corvella/routes/route_file.h"
#include "fuzz/scratch.h"
#include "fuzz/targets.h"

namespace fuzz {

namespace {

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

int routeFile(const std::uint8_t* data, std::size_t size) {
    auto items = corvella::routeFileItems(bytesOf(data, size));
    require(items.size() <= static_cast<std::size_t>(corvella::Route::maxWaypoints));
    for (const std::string& item : items) {
        for (char c : item)
            require(static_cast<unsigned char>(c) >= 32 && c != '"');
    }
    corvella::Route route;
    route.count = static_cast<int>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        route.waypoints[i + 1].ident = corvella::loadedIdent(items[i]);
        require(route.waypoints[i + 1].ident.size() == 4 ||
                route.waypoints[i + 1].ident.size() == 5);
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (trimmed(route.waypoints[i + 1].ident).empty() ||
            items[i].find(',') != std::string::npos)
            return 0;
    auto again = corvella::routeFileItems(corvella::routeFileContent(route));
    require(again.size() == items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        require(trimmed(corvella::loadedIdent(again[i])) == trimmed(route.waypoints[i + 1].ident));
    return 0;
}

} // namespace fuzz
