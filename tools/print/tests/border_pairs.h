// Border lines as (west longitude, latitude) pairs, which compare and print plainly in tests.
#pragma once

#include "border_file.h"

#include <utility>
#include <vector>

namespace print::testing {

using Lines = std::vector<std::vector<std::pair<double, double>>>;

inline Lines pairs(const std::vector<BorderLine>& lines) {
    Lines out;
    for (const BorderLine& line : lines) {
        out.emplace_back();
        for (const GeoPoint& p : line)
            out.back().push_back({p.longitudeWest, p.latitude});
    }
    return out;
}

} // namespace print::testing
