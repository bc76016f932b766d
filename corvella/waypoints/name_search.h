// The name search on the lower half of the WAYPOINT ENTRY screen: a regional name file (or any
// file the user names) is searched for a piece of text and the matching lines are shown in a
// box, so that the user can then type the identifier found.
#pragma once

#include "pc/console.h"
#include "pc/disk.h"

namespace corvella {

// Runs the search dialog until the user leaves it. Rows 16 and 24 are blank afterwards; the
// box with the last matches stays in view.
void nameSearch(pc::Console& console, const pc::Disk& disk);

} // namespace corvella
