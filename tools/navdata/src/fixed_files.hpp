// NAVAIDS.DAT and the airport files: a bucket directory in records 1 to 36, then the records
// grouped by bucket and, inside a bucket, in ascending order of their identifier bytes.
#pragma once

#include "source_table.hpp"

#include <string>
#include <vector>

namespace navdata {

struct FixedFileLayout {
    size_t recordLength;
    size_t identWidth; // characters of the identifier field that starts each record
    int countWidth;    // characters of a bucket count in a directory record
    int maxCount;      // largest count those characters hold
};

inline constexpr FixedFileLayout navaidLayout{21, 3, 3, 999};
inline constexpr FixedFileLayout airportLayout{22, 4, 4, 9999};

struct FixedRecord {
    std::string bytes; // starts with the identifier field
    const Facility* source;
};

// One record of the file for a facility of the set; throws Refusal.
FixedRecord navaidRecord(const Facility& navaid);
FixedRecord airportRecord(const Facility& airport);

// The whole file image. Refusals (an over-full bucket, one identifier field held by two
// facilities) are appended to `refusals`; the image is then incomplete and must not be used.
std::string fixedFileImage(std::vector<FixedRecord> records, const FixedFileLayout& layout,
                           std::vector<std::string>& refusals);

} // namespace navdata
