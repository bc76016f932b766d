// The editor's copy of YOURDATA.DAT: up to 500 entries, and the lines read beyond them, which
// are kept so that writing the file back loses nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wptedit/entry.h"

namespace wptedit {

inline constexpr std::size_t maximumEntries = 500;

struct EntryList {
    std::vector<Entry> entries;                  // entry k is entries[k - 1]
    std::vector<std::string> linesBeyondEntries; // as read, without their line ends

    std::size_t count() const { return entries.size(); }
    bool full() const { return entries.size() >= maximumEntries; }
};

// Orders the entries on the first character of their entry lines: digits 0 to 9, then the
// letters A to Z (a lower-case letter counts as its capital), then every other first character
// (a blank, a sign), each group in list order.
void sortOnFirstCharacter(EntryList& list);

} // namespace wptedit
