// The OurAirports data files a pilot downloads: airports.csv and navaids.csv, and, for the
// airport details, runways.csv and airport-frequencies.csv when they are there.
#pragma once

#include "formats/navdata_info.h"
#include "ourairports.hpp"
#include "progress.hpp"
#include "source_files.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace navdata {

struct OurNavaid {
    int line = 0;
    std::string ident, name, type, frequencyKhz, country, associatedAirport;
    double lat = 0, lon = 0;
};

struct OurRunway {
    std::string airportIdent, lowEnd, highEnd, surface;
    std::optional<int> lengthFt, widthFt;
    bool lighted = false, closed = false;
};

struct OurFrequency {
    std::string airportIdent, type, description;
    float mhz = 0;
};

struct OurAirportsFiles {
    std::string airportsLabel, navaidsLabel;
    std::vector<OurAirport> airports; // with a position of decimal degrees
    std::vector<int> airportLines;    // the line of each airport
    std::vector<OurNavaid> navaids;
    bool hasRunways = false, hasFrequencies = false;
    std::vector<OurRunway> runways;
    std::vector<OurFrequency> frequencies;
    // The oldest day on which one of the files read was changed: when they were downloaded.
    std::optional<formats::Date> downloaded;
};

inline constexpr const char* ourAirportsFile = "airports.csv";
inline constexpr const char* ourNavaidsFile = "navaids.csv";
inline constexpr const char* ourRunwaysFile = "runways.csv";
inline constexpr const char* ourFrequenciesFile = "airport-frequencies.csv";

// The navaid types of navaids.csv the data hold: VOR, VOR-DME, VORTAC, NDB, NDB-DME.
bool isOurNavaidTaken(const std::string& type);

// Unreadable rows are reported and left out; throws std::runtime_error naming the file, the
// line and the reason for a file that is refused whole.
OurAirportsFiles readOurAirportsFiles(const SourceFiles& files, Progress& progress,
                                      std::ostream& report);

} // namespace navdata
