// The runways and frequencies of the airports of a plan, for its map page: the departure and
// the destination, and every other fix that is an airport, as the details file AIRPORTS.INF
// (current folder, else drive B:, as the data files are found) lists them. Each airport is a
// block of lines for one of two columns; the blocks and the notes on what is missing are laid
// out on the map page, and where the airports en route do not fit there, on pages after it.
#pragma once

#include "fix_places.h"
#include "flight_plan_reading.h"

#include "formats/airport_details.h"
#include "pc/disk.h"

#include <optional>
#include <string>
#include <vector>

namespace print {

struct AirportDetailsSource {
    std::optional<formats::AirportDetailsFile> file;
    std::string place;   // where it was read: "drive B:" or "the current folder"
    std::string heading; // where the details come from, or why there are none, for a title
    std::string problem; // when there is no file: why, as a sentence for the page
    std::string warning; // for standard error, when the file is there but cannot be used
};

// The most AIRPORTS.INF may hold: several times the size of one made of every airport of the
// OurAirports files.
inline constexpr std::size_t airportDetailsLimit = 64 * 1024 * 1024;

AirportDetailsSource readAirportDetails(const pc::Disk& disk);

struct AirportBriefing {
    std::string heading;                           // of the source
    std::vector<std::vector<std::string>> ends;    // the departure's and the destination's
    std::vector<std::vector<std::string>> enRoute; // in the order of the route
    std::vector<std::string> notes;                // sentences on what is not shown, and why
    std::vector<std::string> warnings;             // for standard error
    bool anyAirport = false;                       // whether a fix is, or looks like, an airport
};

// The blocks, each line at most columnWidth characters.
AirportBriefing airportBriefing(const FlightPlanPrintOut& plan, const std::vector<FixPlace>& places,
                                const AirportDetailsSource& source, std::size_t columnWidth);

struct BriefingLayout {
    std::string heading;
    std::vector<std::string> onMapPage;              // the box on the map page; empty for none
    std::vector<std::vector<std::string>> following; // the lines of each page after it
};

// The blocks two by two side by side in lines of `width` characters, a blank line between rows.
// All of them go into the map page's box when they take at most mapPageLines with the notes, or
// when there is no airport en route; otherwise the box holds the departure's and destination's,
// the notes and where the others are, and the airports en route fill pages of pageLines lines
// after the map page.
BriefingLayout layOutBriefing(const AirportBriefing& briefing, std::size_t width,
                              std::size_t mapPageLines, std::size_t pageLines);

// The columns of each of the two columns of blocks in lines of that width.
std::size_t briefingColumnWidth(std::size_t width);

} // namespace print
