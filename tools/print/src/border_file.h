// The file of the state borders drawn on the map pages: lines that begin with "#" are
// comments (the source and its licence); every other line is one border line, its points as
// pairs of west longitude and north latitude in degrees, separated by blanks. Borders shared
// by two states are held once.
#pragma once

#include "map_projection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

inline constexpr const char* borderFileName = "us-state-borders.txt";

using BorderLine = std::vector<GeoPoint>;

struct BorderFile {
    std::vector<BorderLine> lines;
    std::string error; // what is wrong, and on which line; empty when the file is sound
};

BorderFile readBorderFile(std::string_view text);

// The text of a border file: the comment lines given, then the lines, three decimals.
std::string borderFileText(const std::vector<std::string>& comments,
                           const std::vector<BorderLine>& lines);

} // namespace print
