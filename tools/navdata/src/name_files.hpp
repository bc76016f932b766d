// The regional name files: one line per facility (identifier as typed, kind, name, place and
// state), upper case, at most 77 characters, CR LF, in the format of formats/name_files.h.
#pragma once

#include "source_table.hpp"

#include <map>
#include <string>
#include <vector>

namespace navdata {

inline constexpr size_t nameLineLimit = 77;

// Longitudes (degrees west) where the regions meet: WEST holds 104 W and beyond, MID 87 W up
// to 104 W, EAST the rest.
inline constexpr double westRegionFrom = 104.0;
inline constexpr double midRegionFrom = 87.0;

// Columns: identifier 1-5, kind 7-14, name 16-47, place and state from 49.
std::string nameLine(const Facility& facility);

// The texts of WEST, MID, EAST and US, each sorted by identifier and kind. No line end starts
// in the last byte of a chunk of the name search or in the first two bytes of the next one;
// blanks at the end of a line keep it away. Throws Refusal for a longitude that is not a
// decimal number.
std::map<std::string, std::string> nameFiles(const std::vector<Facility>& facilities);

} // namespace navdata
