// The border lines of one object of a TopoJSON topology: every arc that its geometries use,
// once, so that a border shared by two states is one line. Arcs are decoded from the
// topology's quantised, delta-coded form when it has a transform, else read as they stand;
// points are rounded to three decimals, a point repeated after rounding is dropped, and an arc
// is cut where it leaves the north latitudes and west longitudes that the data files hold.
#pragma once

#include "tools/print/src/border_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace print {

struct TopologyBorders {
    std::vector<BorderLine> lines;
    std::string error; // what the input lacks; empty when it was read
};

TopologyBorders bordersOfTopology(std::string_view json, std::string_view objectName);

} // namespace print
