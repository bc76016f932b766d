// A whole set of drive B: files: the seven that `build` makes of the table, AIRPORTS.INF when
// there are airport details, and NAVDATA.TXT, which describes them all.
#pragma once

#include "build.hpp"
#include "current_import.hpp"
#include "formats/navdata_info.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace navdata {

// The set of the facilities, with NAVDATA.TXT made of `description` (its sources and dates),
// the build date and the files. Nothing but refusals when the build refuses the table.
BuildResult buildSet(const std::vector<Facility>& facilities,
                     const std::optional<std::vector<formats::AirportDetails>>& airportDetails,
                     formats::NavdataInfo description, formats::Date built);

// The File lines of NAVDATA.TXT for the files of a set, in the order of an install.
std::vector<formats::NavdataFile> describeFiles(const std::map<std::string, std::string>& files);

struct CurrentSourcePlaces {
    std::optional<std::filesystem::path> nasr, ourAirports;
};

struct ImportedSources {
    CurrentImport imported;
    formats::NavdataInfo description; // sources, dates and magnetic model
};

// Reads and imports the current sources: refusals of whole files throw std::runtime_error;
// the rows and facilities left out go to `report`, the progress to `progress`.
ImportedSources importSources(const CurrentSourcePlaces& places, const MagneticModel& model,
                              double date, std::ostream& report, Progress& progress);

// "WMM2025 for 2027.0"
std::string magneticModelText(const MagneticModel& model, double date);

} // namespace navdata
