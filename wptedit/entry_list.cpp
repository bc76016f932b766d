/*
 * Ranks each entry by where the first character of its entry line stands in a key string, and
 * sorts the list stably on that rank.
 */
#include "wptedit/entry_list.h"

#include <algorithm>

namespace wptedit {

namespace {

constexpr std::string_view sortKeys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::size_t sortGroup(const Entry& entry) {
    char first = entryLine(entry).front();
    if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
    // A character outside the 36 keys gives npos, which min turns into 36, the group after Z.
    return std::min(sortKeys.find(first), sortKeys.size());
}

} // namespace

void sortOnFirstCharacter(EntryList& list) {
    std::stable_sort(list.entries.begin(), list.entries.end(),
                     [](const Entry& a, const Entry& b) { return sortGroup(a) < sortGroup(b); });
}

} // namespace wptedit
