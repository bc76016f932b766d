// Adding the hand-entered waypoints waiting in the program state to YOURDATA.DAT. The file is
// never edited in place: a complete new file is written under the scratch name COPY, the
// previous file is kept as YOURDATA.OLD, and COPY then takes the name YOURDATA.DAT.
#pragma once

#include <string>

#include "corvella/model/waypoint.h"
#include "corvella/ui/planner_context.h"

namespace corvella {

// One line as the planner adds it, without its CR LF: the six texts in double quotes joined
// by commas, the variation without its leading blanks and plus sign.
std::string appendedUserFileLine(const UserWaypointEntry& entry);

// The new YOURDATA.DAT: every line of the old data up to its first Ctrl-Z, each ended with
// CR LF, then one line per entry. No Ctrl-Z is written.
std::string userFileWithEntries(std::string_view oldContent,
                                const std::vector<UserWaypointEntry>& entries);

// Writes the waiting waypoints into YOURDATA.DAT and empties the list. At every moment a
// complete YOURDATA.DAT (the old or the new one) is on the disk. When a step fails, one line
// on the screen says so and waits for a key; YOURDATA.DAT is left as it was and the list keeps
// its waypoints. Returns whether they were added.
bool appendPendingToUserFile(const PlannerContext& planner);

} // namespace corvella
