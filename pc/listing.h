// A directory listing as the PC shows it: a row naming the directory (one row, however long
// its path), the matching entries in columns of 18 characters, four to a row, and a row with
// the bytes free.
#pragma once

#include <string_view>

#include "pc/console.h"
#include "pc/disk.h"

namespace pc {

struct ListingRows {
    int directoryRow = 0;
    int entries = 0;
    int lastEntryRow = 0; // 0 when nothing matched
    int bytesFreeRow = 0; // 0 when nothing matched
};

// Prints the listing from the cursor on. When nothing matches, only the directory row is
// printed.
ListingRows printListing(Console& console, const Disk& disk, std::string_view pattern);

} // namespace pc
