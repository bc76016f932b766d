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

// Writes every file to a flushed temporary file first and only then renames them over the
// former ones, so that a failed write (a full disk) leaves the former set as it was, with no
// temporary file; throws std::runtime_error naming the file and the cause. Only a failed rename
// (after all is written) leaves the files before it new.
void writeFiles(const std::string& directory, const std::map<std::string, std::string>& files);

} // namespace navdata
