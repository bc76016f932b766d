// YOURDATA.DAT as its two writers share it: the planner adds waypoints to it, the editor
// rewrites it whole, and both replace it (and YOURDATA.OLD) by renames. A writer holds the
// lock of the lock file YOURDATA.LCK of the same folder from before it reads the file until
// its last rename, so that two programs writing at once take turns: each finds the file whole
// and as the one before left it, no added waypoint is lost to another addition, and no writer
// finds another's scratch file in its way. A lock that another program holds for longer than
// userFileLockWait is a failure to write.
#pragma once

#include <chrono>
#include <string_view>

namespace formats {

inline constexpr std::string_view userFileLockName = "YOURDATA.LCK";
inline constexpr std::chrono::seconds userFileLockWait{5};

} // namespace formats
