// corvella-winds: prints a saved winds-aloft (FB) forecast decoded, for reading it and for
// checking the winds the planner takes from it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "corvella/model/planner_flags.h"
#include "corvella/waypoints/waypoint_lookup.h"
#include "corvella/winds/station_places.h"
#include "forecast/product_file.h"
#include "listing.h"
#include "options.h"
#include "pc/disk.h"
#include "pc/install_place.h"
#include "version/version_option.h"

namespace {

// Returns the exit status 1, so that a caller can report and leave in one statement. Status 2 is
// kept for a wrong command line.
int fail(const std::string& message) {
    std::cerr << "corvella-winds: " << message << "\n";
    return 1;
}

// The wind lines of every --near waypoint, or nothing when the current folder is unknown.
std::string nearLines(const winds::Options& options, const forecast::Product& product) {
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    pc::Disk disk(here, pc::suppliedDataFolder());
    corvella::WaypointLookup lookup;
    corvella::StationPlaces places = corvella::placeStations(product, disk, lookup);
    // A missing file is only a warning on standard error; the winds are still worked out from the
    // places that were found.
    for (const std::string& name : places.missingFiles)
        std::cerr << "corvella-winds: " << name << " is neither in the current folder nor in "
                  << disk.folder(pc::Drive::b).string() << "\n";

    std::string lines;
    corvella::PlannerFlags routeFiles; // every file, as for a route with all toggles on
    for (const std::string& ident : options.near) {
        auto place = corvella::lookUpPlace(ident, disk, lookup, routeFiles);
        std::optional<forecast::GeoPosition> position;
        if (place) position = place->position;
        // A waypoint that isn't found goes on under the identifier asked for and without a
        // position, so it can still match a station by name. The altitude is there to read because
        // parseOptions refuses --near without --at.
        auto wind = forecast::windForWaypoint(place ? place->ident : ident, position, product,
                                              places.placed, *options.altitude);
        // The line shows the identifier as asked for, even where the lookup found the place under
        // another.
        lines += winds::nearLine(ident, place.has_value(), wind);
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before the parser, which knows no version option and would refuse it.
    if (auto status = suite::answerVersionOption(argc, argv, "corvella-winds")) return *status;
    winds::ParsedOptions parsed = winds::parseOptions({argv + 1, argv + argc});
    if (!parsed.options) {
        std::cerr << "corvella-winds: " << parsed.error << "\n" << winds::usage;
        return 2;
    }
    const winds::Options& options = *parsed.options;
    if (options.help) {
        std::cout << winds::usage;
        return 0;
    }

    auto now = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    forecast::ProductLoad load = forecast::loadProduct(options.file, now, options.anyTime);
    // The hint is given only where --any-time would help, that is when the product's times are the
    // reason.
    if (!load.loaded)
        return fail(load.refusal + (load.notCurrent ? " (--any-time reads it all the same)" : ""));
    const forecast::Product& product = load.loaded->product;

    // Points into the product held by load, which must therefore outlive this list and stay
    // unchanged. Stations keep the order of the command line, and one asked for twice is shown
    // twice.
    std::vector<const forecast::StationForecast*> shown;
    for (const std::string& ident : options.stations) {
        const forecast::StationForecast* station = product.station(ident);
        if (!station) return fail(options.file + ": the product has no station " + ident);
        shown.push_back(station);
    }
    if (options.stations.empty())
        for (const forecast::StationForecast& station : product.stations)
            shown.push_back(&station);

    // The text is gathered whole before any of it is written, so a refusal up to here leaves
    // standard output empty.
    std::string out = winds::headingLines(*load.loaded) + "\n";
    if (options.altitude) {
        out += winds::altitudeLines(shown, *options.altitude);
        if (!options.near.empty()) out += nearLines(options, product);
    } else {
        out += winds::levelTable(product, shown);
    }
    out += "\n" + winds::summaryLines(product);
    // Without the flush a full disk might show only when the buffer is emptied at exit, after the
    // test below, and the program would report success.
    std::cout << out << std::flush;
    if (!std::cout) return fail("cannot write the standard output");
    return 0;
}
