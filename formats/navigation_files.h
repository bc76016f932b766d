// The fixed-length navigation files NAVAIDS.DAT, AIRPORT1.DAT and AIRPORTX.DAT, as the data tool
// writes them and the planner reads them. Records 1 to 36 are the bucket directory: record k
// holds, right-justified at its start, the count of the records of bucket k. The records follow
// from record 37, grouped by the bucket of the first character of their identifier, each
// bucket in ascending order of the identifier bytes. A record is the identifier field, the
// latitude DDMMd, the longitude DDDMMd, the variation, and the frequency of a navaid or the
// elevation of an airport.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace formats {

inline constexpr int latitudeWidth = 5;
inline constexpr int longitudeWidth = 6;
inline constexpr int variationWidth = 3;
inline constexpr int lastFieldWidth = 4; // the frequency of a navaid, the elevation of an airport

struct FixedLayout {
    int recordLength;
    int countWidth; // digits of a bucket count in a directory record
    int identWidth; // characters of the identifier field

    constexpr int latitudeAt() const { return identWidth; }
    constexpr int longitudeAt() const { return latitudeAt() + latitudeWidth; }
    constexpr int variationAt() const { return longitudeAt() + longitudeWidth; }
    constexpr int lastFieldAt() const { return variationAt() + variationWidth; }
    // The largest count a directory record holds.
    constexpr int largestCount() const {
        int largest = 9;
        for (int digits = 1; digits < countWidth; ++digits)
            largest = largest * 10 + 9;
        return largest;
    }
};

inline constexpr FixedLayout navaidLayout{21, 3, 3};
inline constexpr FixedLayout airportLayout{22, 4, 4};
static_assert(navaidLayout.lastFieldAt() + lastFieldWidth == navaidLayout.recordLength);
static_assert(airportLayout.lastFieldAt() + lastFieldWidth == airportLayout.recordLength);

inline constexpr int bucketCount = 36;
inline constexpr long long firstDataRecord = bucketCount + 1;

// Digits 0-9 are buckets 1-10, letters A-Z (either case) 11-36; anything else has none.
std::optional<int> bucketOf(char first);

// The directory record of a bucket holding count records: the count right-justified in the
// count's digits, blanks to the record's end. The count is at most layout.largestCount().
std::string directoryRecord(int count, const FixedLayout& layout);

// The count of a directory record's first countWidth characters: decimal digits with blanks
// around them; empty is 0. Anything else (a sign, a letter, a control byte) is no count at
// all and counts as 0, so that a damaged directory never yields a record number before the
// first data record.
long long directoryCount(std::string_view field);

} // namespace formats
