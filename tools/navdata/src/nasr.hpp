// The FAA's 28-day NASR subscription, CSV edition: NAV_BASE.csv (navaids) and APT_BASE.csv
// (landing facilities), read by their column names.
#pragma once

#include "formats/navdata_info.h"
#include "progress.hpp"
#include "source_files.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace navdata {

struct NasrNavaid {
    int line = 0;
    std::string ident, type, status, name, city, state, country, freq;
    double lat = 0, lon = 0;
};

struct NasrAirport {
    int line = 0;
    std::string arptId, icaoId, siteType, use, status, name, city, state, country, elev;
    double lat = 0, lon = 0;
};

struct NasrCycle {
    formats::Date effective{};
    std::string navLabel, aptLabel; // the files, for messages
    std::vector<NasrNavaid> navaids;
    std::vector<NasrAirport> airports;
};

inline constexpr const char* nasrNavaidFile = "NAV_BASE.csv";
inline constexpr const char* nasrAirportFile = "APT_BASE.csv";

// Both files of one cycle. Unreadable rows are reported and left out; throws
// std::runtime_error naming the file, the line and the reason for a file that is refused
// whole (missing, without a needed column, cut short, mostly unreadable, of another cycle).
NasrCycle readNasr(const SourceFiles& files, Progress& progress, std::ostream& report);

} // namespace navdata
