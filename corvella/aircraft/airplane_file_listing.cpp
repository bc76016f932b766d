/*
 * Prints the *.APL listing and then reworks two of its rows in place; without matches the listing
 * stays as printed.
 */
#include "corvella/aircraft/airplane_file_listing.h"

namespace corvella {

pc::ListingRows listAirplaneFiles(pc::Console& console, const pc::Disk& disk) {
    pc::ListingRows rows = pc::printListing(console, disk, "*.APL");
    if (rows.entries == 0) return rows;
    // Relabelling moves the cursor, so its row is kept for the return below.
    const int next = console.row();
    console.locate(rows.directoryRow, 1);
    console.blank(80);
    console.locate(rows.directoryRow, 1);
    console.print("Airplane files:");
    console.locate(rows.bytesFreeRow, 1);
    console.blank(80);
    console.locate(next, 1);
    return rows;
}

} // namespace corvella
