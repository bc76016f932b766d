/*
 * Looks up a waypoint in the user's file and checks whether an entry can be stored there.
 * searchUserFile opens the file for each search and reads it line by line, so of duplicate
 * identifiers the earliest line is returned. fitsUserFile matters before writing, because the
 * fields are put between quotes without any escaping.
 */
#include "corvella/waypoints/user_data_file.h"

#include "pc/blanks.h"
#include "pc/quoted_fields.h"

namespace corvella {

namespace {

// A canonical line has 47 characters; anything near this length is not one of the format's.
constexpr std::size_t longestLineKept = 1024;

} // namespace

std::optional<UserWaypointEntry> parseUserWaypointLine(std::string_view line) {
    auto fields = pc::quotedFields<6>(line);
    if (!fields) return std::nullopt;
    auto field = [&](std::size_t i) { return std::string((*fields)[i]); };
    return UserWaypointEntry{field(0), field(1), field(2), field(3), field(4), field(5)};
}

std::optional<UserWaypointEntry> searchUserFile(const pc::Disk& disk, std::string_view key) {
    auto path = disk.find(userFileName, pc::Drive::current);
    if (!path) return std::nullopt;
    pc::TextLineReader reader(longestLineKept);
    if (!reader.open(*path)) return std::nullopt;
    std::string_view wanted = pc::withoutTrailingBlanks(key);
    while (auto line = reader.next()) {
        // The longest line still parsed has 1023 characters.
        if (line->size() >= longestLineKept) continue;
        auto entry = parseUserWaypointLine(*line);
        if (entry && pc::withoutTrailingBlanks(entry->identifier) == wanted) return entry;
    }
    return std::nullopt;
}

bool fitsUserFile(const UserWaypointEntry& entry) {
    for (const std::string* field : {&entry.identifier, &entry.latitude, &entry.longitude,
                                     &entry.variation, &entry.frequency, &entry.elevation})
        if (field->find_first_of("\"\x1A\r\n") != std::string::npos) return false;
    // "AB  " passes, since its blanks are trailing; "A B" and " AB" do not.
    return pc::withoutTrailingBlanks(entry.identifier).find(' ') == std::string_view::npos;
}

} // namespace corvella
