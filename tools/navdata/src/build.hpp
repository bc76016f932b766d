// `build`: the source table into NAVAIDS.DAT, AIRPORT1.DAT, AIRPORTX.DAT, WEST, MID, EAST, US.
#pragma once

#include "source_table.hpp"

#include <map>
#include <string>
#include <vector>

namespace navdata {

struct BuildResult {
    std::map<std::string, std::string> files; // file name -> exact bytes
    std::vector<std::string> refusals;        // when not empty, no file may be written
};

BuildResult buildFiles(const std::vector<Facility>& facilities);

// Writes each file beside a temporary name and renames it into place; throws
// std::runtime_error when a file cannot be written.
void writeFiles(const std::string& directory, const std::map<std::string, std::string>& files);

} // namespace navdata
