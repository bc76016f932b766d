/*
 * Resolves the identifiers of a route through the planner's lookup and tells which kind of
 * facility each result is. lookUpRoute first fills a whole route and then looks up slot after
 * slot; kindOf searches the files again for the record the lookup took. The console, disk and
 * flags are shared by these searches, and cautions() reads from the console's page what they left
 * there, so it has to be called after lookUpRoute.
 */
#include "data_files.h"

#include "corvella/routes/route_file.h"
#include "pc/runtime.h"

namespace print {

namespace {

bool samePosition(const corvella::PositionTexts& record, const corvella::Waypoint& waypoint) {
    return record.latText == waypoint.latText && record.lonText == waypoint.lonText &&
           record.varText == waypoint.varText;
}

// A four-digit text such as "0885" counts as a VHF frequency even without a point, while "362"
// does not.
bool isVorFrequency(std::string_view freqText) {
    return freqText.find('.') != std::string_view::npos ||
           (freqText.size() == 4 &&
            freqText.find_first_not_of("0123456789") == std::string_view::npos);
}

} // namespace

DataFiles::DataFiles(std::filesystem::path current, std::filesystem::path driveB)
    : console_(screen_, pc::mainProgramCursorLeft), disk_(std::move(current), std::move(driveB)) {
    for (std::string* toggle : {&flags_.navaidsToggle, &flags_.airport1Toggle,
                                &flags_.airportXToggle, &flags_.yourDataToggle})
        *toggle = "ON";
}

std::vector<std::optional<FoundFix>>
DataFiles::lookUpRoute(const std::vector<std::string>& identifiers) {
    corvella::Route route;
    route.count =
        static_cast<int>(std::min<std::size_t>(identifiers.size(), corvella::Route::maxWaypoints));
    std::vector<std::optional<FoundFix>> found;
    // Slots count from 1 and the identifiers from 0. All the names are stored before the first
    // lookup, because the lookup is given the whole route.
    for (int slot = 1; slot <= route.count; ++slot)
        route.waypoints[slot].ident = corvella::loadedIdent(identifiers[slot - 1]);
    for (int slot = 1; slot <= route.count; ++slot) {
        corvella::Waypoint& waypoint = route.waypoints[slot];
        if (!lookup_.lookupWaypoint(console_, disk_, flags_, route, slot)) {
            // An empty entry keeps the results in step with the identifiers, so callers can use
            // the same index for both.
            found.emplace_back();
            continue;
        }
        found.push_back(kindOf(waypoint));
    }
    return found;
}

// The lookup does not tell its source here, so the files are searched again by identifier and a
// record counts when its latitude, longitude and variation texts equal those of the waypoint. What
// matches neither a navaid nor an airport is taken as a user waypoint.
FoundFix DataFiles::kindOf(const corvella::Waypoint& found) {
    if (found.identPrefix.empty() && found.freqText != "-----") {
        auto navaid = lookup_.searchNavaids(console_, disk_, found.ident);
        if (navaid && samePosition(navaid->position, found))
            return {found, isVorFrequency(navaid->freqText) ? FixKind::vor : FixKind::ndb};
    }
    for (auto which : {corvella::AirportFile::airport1, corvella::AirportFile::airportX}) {
        auto airport = lookup_.searchAirportFile(console_, disk_, which, found.ident);
        if (airport && samePosition(airport->position, found))
            return {found, FixKind::airport, which == corvella::AirportFile::airport1 ? '1' : 'X'};
    }
    return {found, FixKind::userWaypoint};
}

std::vector<std::string> DataFiles::cautions() const {
    std::vector<std::string> lines;
    for (int row : {18, 19}) {
        std::string text = console_.page().rowBytes(row);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is erased and the row is left out.
        text.erase(text.find_last_not_of(' ') + 1);
        if (!text.empty()) lines.push_back(text);
    }
    return lines;
}

std::string tunedFrequency(std::string_view printedFrequency) {
    if (printedFrequency.size() == 4 &&
        printedFrequency.find_first_not_of("0123456789") == std::string_view::npos)
        return "1" + std::string(printedFrequency.substr(0, 2)) + "." +
               std::string(printedFrequency.substr(2));
    return std::string(printedFrequency);
}

} // namespace print
