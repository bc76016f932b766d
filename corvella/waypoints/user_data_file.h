// YOURDATA.DAT, the user's own waypoints: lines of six quoted fields separated by commas,
// a Ctrl-Z ending the data. Looked for in the current directory only.
#pragma once

#include <optional>
#include <string_view>

#include "corvella/model/waypoint.h"
#include "pc/disk.h"

namespace corvella {

inline constexpr std::string_view userFileName = "YOURDATA.DAT";

// The six fields of one line, taken between their quotes unchanged. Nothing when the line is
// not exactly six quoted fields joined by single commas with nothing outside the quotes.
std::optional<UserWaypointEntry> parseUserWaypointLine(std::string_view line);

// The first line whose identifier, without trailing blanks, equals the key without trailing
// blanks (case matters). Lines that are not six quoted fields, or too long to be one, are
// skipped. Nothing when the file is missing or holds no such line.
std::optional<UserWaypointEntry> searchUserFile(const pc::Disk& disk, std::string_view key);

// True when the entry can be written as a line that every reader takes back unchanged: no
// field holds a double quote, a Ctrl-Z, a CR or an LF, and the identifier holds no blank
// before its trailing blanks.
bool fitsUserFile(const UserWaypointEntry& entry);

} // namespace corvella
