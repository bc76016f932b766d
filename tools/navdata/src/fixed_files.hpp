// NAVAIDS.DAT and the airport files, in the format of formats/navigation_files.h: a bucket
// directory in records 1 to 36, then the records grouped by bucket and, inside a bucket, in
// ascending order of their identifier bytes.
#pragma once

#include "source_table.hpp"

#include <string>
#include <vector>

#include "formats/navigation_files.h"

namespace navdata {

struct FixedRecord {
    std::string bytes; // starts with the identifier field
    const Facility* source;
};

// One record of the file for a facility of the set; throws Refusal.
FixedRecord navaidRecord(const Facility& navaid);
FixedRecord airportRecord(const Facility& airport);

// The whole file image. Refusals (an over-full bucket, one identifier field held by two
// facilities) are appended to `refusals`; the image is then incomplete and must not be used.
std::string fixedFileImage(std::vector<FixedRecord> records, const formats::FixedLayout& layout,
                           std::vector<std::string>& refusals);

} // namespace navdata
