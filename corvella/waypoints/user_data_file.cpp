#include "corvella/waypoints/user_data_file.h"

#include <array>

namespace corvella {

namespace {

// A canonical line has 47 characters; anything near this length is not one of the format's.
constexpr std::size_t longestLineKept = 1024;

std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<UserWaypointEntry> parseUserWaypointLine(std::string_view line) {
    std::array<std::string, 6> fields;
    std::size_t at = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            if (at >= line.size() || line[at] != ',') return std::nullopt;
            ++at;
        }
        if (at >= line.size() || line[at] != '"') return std::nullopt;
        std::size_t close = line.find('"', at + 1);
        if (close == std::string_view::npos) return std::nullopt;
        fields[i] = std::string(line.substr(at + 1, close - at - 1));
        at = close + 1;
    }
    if (at != line.size()) return std::nullopt;
    return UserWaypointEntry{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

std::optional<UserWaypointEntry> searchUserFile(const pc::Disk& disk, std::string_view key) {
    auto path = disk.find(userFileName, pc::Drive::current);
    if (!path) return std::nullopt;
    pc::TextLineReader reader(longestLineKept);
    if (!reader.open(*path)) return std::nullopt;
    std::string_view wanted = withoutTrailingBlanks(key);
    while (auto line = reader.next()) {
        if (line->size() >= longestLineKept) continue;
        auto entry = parseUserWaypointLine(*line);
        if (entry && withoutTrailingBlanks(entry->identifier) == wanted) return entry;
    }
    return std::nullopt;
}

bool fitsUserFile(const UserWaypointEntry& entry) {
    for (const std::string* field : {&entry.identifier, &entry.latitude, &entry.longitude,
                                     &entry.variation, &entry.frequency, &entry.elevation})
        if (field->find_first_of("\"\x1A\r\n") != std::string::npos) return false;
    return withoutTrailingBlanks(entry.identifier).find(' ') == std::string_view::npos;
}

} // namespace corvella
