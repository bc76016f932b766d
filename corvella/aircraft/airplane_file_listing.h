// The airplane files (*.APL) of the current directory as the airplane file list and EDIT MODE
// list them.
#pragma once

#include "pc/console.h"
#include "pc/disk.h"
#include "pc/listing.h"

namespace corvella {

// The directory listing from the cursor on, its directory row relabelled "Airplane files:" and
// its bytes-free row blanked when files matched. The cursor stays where the listing left it.
pc::ListingRows listAirplaneFiles(pc::Console& console, const pc::Disk& disk);

} // namespace corvella
