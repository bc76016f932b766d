/*
 * Turns an identifier's first character into its bucket number, and a bucket's count into
 * directory record text and back.
 */
#include "formats/navigation_files.h"

#include <cstdio>

#include "pc/blanks.h"

namespace formats {

std::optional<int> bucketOf(char first) {
    if (first >= '0' && first <= '9') return first - '0' + 1;
    if (first >= 'A' && first <= 'Z') return first - 'A' + 11;
    if (first >= 'a' && first <= 'z') return first - 'a' + 11;
    return std::nullopt;
}

std::string directoryRecord(int count, const FixedLayout& layout) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%*d", layout.countWidth, count);
    std::string record = digits;
    // A count of 7 in the navaid layout is two blanks and the 7, then 18 blanks to fill the 21
    // characters.
    record.resize(static_cast<std::size_t>(layout.recordLength), ' ');
    return record;
}

long long directoryCount(std::string_view field) {
    long long count = 0;
    for (char ch : pc::withoutBlanksAround(field)) {
        if (ch < '0' || ch > '9') return 0;
        count = count * 10 + (ch - '0');
    }
    return count;
}

} // namespace formats
