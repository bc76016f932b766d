// The airports of AIRPORT1.DAT (current directory, else drive B:, as the planner finds it)
// for the map pages: every record after the bucket directory whose position can be read.
#pragma once

#include "map_projection.h"

#include "pc/disk.h"

#include <optional>
#include <string>
#include <vector>

namespace print {

struct MapAirport {
    std::string ident; // as the file holds it, without trailing blanks
    GeoPoint position;
};

// Nothing when the file is in neither place or cannot be read.
std::optional<std::vector<MapAirport>> readMapAirports(const pc::Disk& disk);

} // namespace print
