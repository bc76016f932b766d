// The reading of the fixed-length navigation files (NAVAIDS.DAT, AIRPORT1.DAT, AIRPORTX.DAT),
// whose format formats/navigation_files.h describes: the bucket directory, and the search of a
// key's bucket.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "formats/navigation_files.h"
#include "pc/disk.h"

namespace corvella {

// Entries 1 to 37 (entry 0 unused): the first record number of each bucket, and entry 37 one
// past the last bucket, from the directory read in one read. Directory records missing from a
// short file count as 0.
using BucketStart = std::array<long long, formats::bucketCount + 2>;
BucketStart readBucketStart(const pc::RecordFile& file, const formats::FixedLayout& layout);

struct ScanResult {
    std::optional<std::string> record;
    int recordsRead = 0; // the records the scan looked at, up to the one found
};

// Searches the key's bucket from its middle up, then from its start up to the middle, each
// half stopping at the first record whose two-character prefix sorts after the key's. The
// identifier field, blank-filled to 4, must equal the key exactly. The bucket is read in one
// read and scanned in memory; records beyond the end of the file (a bucket count that points
// past it) are never read.
ScanResult splitScan(const pc::RecordFile& file, const BucketStart& start,
                     const formats::FixedLayout& layout, std::string_view key);

} // namespace corvella
