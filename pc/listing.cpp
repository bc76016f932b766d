#include "pc/listing.h"

#include <string>

namespace pc {

namespace {

// The directory's path on one row: a path longer than the row keeps its end, the part that
// tells the folder apart, after "...".
std::string directoryRowText(const std::string& path) {
    if (path.size() <= static_cast<std::size_t>(screenColumns)) return path;
    return "..." + path.substr(path.size() - (screenColumns - 3));
}

} // namespace

ListingRows printListing(Console& console, const Disk& disk, std::string_view pattern) {
    ListingRows rows;
    rows.directoryRow = console.row();
    console.printLine(directoryRowText(disk.folder(Drive::current).string()));
    auto entries = disk.list(pattern);
    rows.entries = static_cast<int>(entries.size());
    if (entries.empty()) return rows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        console.print(entries[i].listing());
        if (i % 4 == 3 || i + 1 == entries.size()) {
            rows.lastEntryRow = console.row();
            console.lineEnd();
        }
    }
    rows.bytesFreeRow = console.row();
    console.printLine(" " + std::to_string(disk.bytesFree()) + " Bytes free");
    return rows;
}

} // namespace pc
