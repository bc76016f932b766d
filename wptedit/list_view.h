// The rows of the list view: an entry's number, one blank and its entry line.
#pragma once

#include <cstddef>
#include <string>

#include "wptedit/entry_list.h"

namespace wptedit {

inline constexpr std::size_t listRows = 24;

// The number right-aligned in two columns (three-digit numbers take a third), a blank, and the
// entry line of entry k.
std::string listRow(const EntryList& list, std::size_t k);

} // namespace wptedit
