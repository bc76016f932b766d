// The file steps of adding waypoints to YOURDATA.DAT. The file is never edited in place: a
// complete new file is written under the scratch name COPY, the previous file is kept as
// YOURDATA.OLD, and COPY then takes the name YOURDATA.DAT. Every step is one of the platform's
// crash-safe file steps (pc/disk.h).
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "corvella/model/waypoint.h"
#include "pc/disk.h"

namespace corvella {

// One line as the planner adds it, without its CR LF: the six texts in double quotes joined
// by commas, the variation without its leading blanks and plus sign.
std::string appendedUserFileLine(const UserWaypointEntry& entry);

// The new YOURDATA.DAT: every line of the old data up to its first Ctrl-Z, each ended with
// CR LF, then one line per entry. No Ctrl-Z is written.
std::string userFileWithEntries(std::string_view oldContent,
                                const std::vector<UserWaypointEntry>& entries);

// Writes YOURDATA.DAT with the entries added, holding the lock of its writers throughout
// (formats/user_file.h). At every moment a complete YOURDATA.DAT (the old or the new one) is on
// the disk; on a failure YOURDATA.DAT is left as it was, and the error says what failed.
std::error_code addToUserFile(const pc::Disk& disk, const std::vector<UserWaypointEntry>& entries);

} // namespace corvella
