/*
 * Reads and writes the text form of border lines. Reading goes line by line and stops at the first
 * fault, giving back an error and no lines rather than part of the borders. Writing does not check
 * its points, so they must already be in the ranges that reading accepts.
 */
#include "border_file.h"

#include <charconv>
#include <cstdio>

namespace print {

namespace {

// Takes one number off the front of the text, so that repeated calls walk along a line.
bool readNumber(std::string_view& text, double& value) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number must end at a blank or at the end of the line, so "41.5x" is refused rather than
    // read as 41.5.
    if (error != std::errc() || (end != text.data() + text.size() && *end != ' ')) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

} // namespace

BorderFile readBorderFile(std::string_view text) {
    BorderFile file;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Comments and blank lines are counted too, so the number in an error is the one an editor
        // shows.
        ++number;
        if (line.starts_with('#') || line.find_first_not_of(' ') == std::string_view::npos)
            continue;
        BorderLine border;
        GeoPoint point;
        while (line.find_first_not_of(' ') != std::string_view::npos) {
            // Longitude comes first in the file. An odd count of numbers fails here as well,
            // because the second read finds nothing.
            if (!readNumber(line, point.longitudeWest) || !readNumber(line, point.latitude) ||
                point.latitude < 0 || point.latitude >= 90 || point.longitudeWest < 0 ||
                point.longitudeWest > 180) {
                file.lines.clear();
                file.error = "line " + std::to_string(number) +
                             " is not pairs of a west longitude and a north latitude";
                return file;
            }
            border.push_back(point);
        }
        if (border.size() < 2) {
            file.lines.clear();
            file.error = "line " + std::to_string(number) + " holds fewer than two points";
            return file;
        }
        file.lines.push_back(std::move(border));
    }
    return file;
}

std::string borderFileText(const std::vector<std::string>& comments,
                           const std::vector<BorderLine>& lines) {
    std::string text;
    for (const std::string& comment : comments)
        text += "# " + comment + "\n";
    for (const BorderLine& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            char pair[48];
            // The blank goes before each pair but the first, so a line does not end in one:
            // "104.050 41.000 104.050 42.000".
            std::snprintf(pair, sizeof pair, "%s%.3f %.3f", i ? " " : "", line[i].longitudeWest,
                          line[i].latitude);
            text += pair;
        }
        text += "\n";
    }
    return text;
}

} // namespace print
