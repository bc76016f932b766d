// The fixed-length navigation files (NAVAIDS.DAT, AIRPORT1.DAT, AIRPORTX.DAT): a bucket
// directory in records 1 to 36, then the records grouped by the first character of their
// identifier, each bucket in ascending order of the identifiers' first two characters.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "pc/disk.h"

namespace corvella {

struct FixedLayout {
    int recordLength;
    int countWidth; // digits of a bucket count in a directory record
    int identWidth; // characters of the identifier field
};

inline constexpr FixedLayout navaidLayout{21, 3, 3};
inline constexpr FixedLayout airportLayout{22, 4, 4};

inline constexpr int bucketCount = 36;
inline constexpr long long firstDataRecord = 37;

// Digits 0-9 are buckets 1-10, letters A-Z (either case) 11-36; anything else has none.
std::optional<int> bucketOf(char first);

// A directory count: decimal digits with blanks around them; empty is 0. Anything else (a sign,
// a letter, a control byte) is no count at all and counts as 0, so that a damaged directory
// never yields a record number before the first data record.
long long directoryCount(std::string_view field);

// Entries 1 to 37 (entry 0 unused): the first record number of each bucket, and entry 37 one
// past the last bucket. Directory records missing from a short file count as 0.
using BucketStart = std::array<long long, bucketCount + 2>;
BucketStart readBucketStart(const pc::RecordFile& file, const FixedLayout& layout);

struct ScanResult {
    std::optional<std::string> record;
    int recordsRead = 0;
};

// Searches the key's bucket from its middle up, then from its start up to the middle, each
// half stopping at the first record whose two-character prefix sorts after the key's. The
// identifier field, blank-filled to 4, must equal the key exactly. Records beyond the end of
// the file (a bucket count that points past it) are never read.
ScanResult splitScan(const pc::RecordFile& file, const BucketStart& start,
                     const FixedLayout& layout, std::string_view key);

} // namespace corvella
