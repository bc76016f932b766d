/*
 * Finds one record by its identifier with the help of a directory of bucket sizes. readBucketStart
 * turns the sizes into first record numbers; splitScan takes the key's bucket from them, reads it
 * whole and tests its records with a RecordTest prepared for that key. Both need the same layout,
 * and record numbers count from 1.
 */
#include "corvella/waypoints/navigation_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace corvella {

BucketStart readBucketStart(const pc::RecordFile& file, const formats::FixedLayout& layout) {
    BucketStart start{};
    start[1] = formats::firstDataRecord;
    // A failed read leaves the directory empty: every count is then 0, every bucket is empty and
    // splitScan finds nothing.
    const std::string_view directory =
        file.readRecords(1, formats::bucketCount, layout.recordLength).value_or("");
    const auto recordLength = static_cast<std::size_t>(layout.recordLength);
    for (int k = 2; k <= formats::bucketCount + 1; ++k) {
        const std::size_t at = static_cast<std::size_t>(k - 2) * recordLength;
        long long count = at < directory.size()
                              ? formats::directoryCount(directory.substr(at, layout.countWidth))
                              : 0;
        // A running sum: counts 5, 0 and 3 put buckets 2, 3 and 4 at 5, 5 and 8 records past the
        // first data record, and the equal neighbours show bucket 2 to be empty.
        start[k] = start[k - 1] + count;
    }
    return start;
}

namespace {

// The two tests the scan makes of each record, prepared once for the key: whether the
// identifier field, blank-filled to 4, equals the key, and whether the record's first two
// characters sort after the key's (by character code, a shorter text first).
class RecordTest {
  public:
    RecordTest(const formats::FixedLayout& layout, std::string_view key) {
        const auto width = static_cast<std::size_t>(std::min(layout.identWidth, 4));
        // With a field width of 3, "ABC " can match but "ABCD" cannot, as its fourth character has
        // no place in the field.
        matchable_ = key.size() == 4 && key.find_first_not_of(' ', width) == std::string_view::npos;
        if (matchable_) {
            std::memcpy(&key_, key.data(), 4);
            unsigned char maskBytes[4] = {};
            std::memset(maskBytes, 0xFF, width);
            std::memcpy(&mask_, maskBytes, 4);
            // The blanks beyond a narrow field must go from the key as they do from the record
            // word, or the two would never be equal.
            key_ &= mask_;
        }
        const int first = static_cast<unsigned char>(key[0]) << 8;
        // For AB the limit is 0x4142, so AC (0x4143) sorts after it; for the single character A it
        // is 0x40FF, so a record starting with A already does.
        prefixLimit_ = key.size() >= 2 ? first | static_cast<unsigned char>(key[1]) : first - 1;
    }

    // The record holds at least four bytes.
    bool matches(const char* record) const {
        std::uint32_t word;
        std::memcpy(&word, record, 4);
        return matchable_ && (word & mask_) == key_;
    }
    bool sortsAfter(const char* record) const {
        return (static_cast<unsigned char>(record[0]) << 8 |
                static_cast<unsigned char>(record[1])) > prefixLimit_;
    }

  private:
    bool matchable_ = false;
    std::uint32_t key_ = 0;
    std::uint32_t mask_ = 0;
    int prefixLimit_ = 0;
};

} // namespace

ScanResult splitScan(const pc::RecordFile& file, const BucketStart& start,
                     const formats::FixedLayout& layout, std::string_view key) {
    ScanResult result;
    if (key.empty()) return result;
    auto bucket = formats::bucketOf(key.front());
    if (!bucket) return result;
    long long lastInFile = static_cast<long long>(file.length() / layout.recordLength);
    long long lo = std::max(start[*bucket], formats::firstDataRecord);
    long long hi = std::min(start[*bucket + 1] - 1, lastInFile);
    if (hi < lo) return result;
    // The bucket in one read; the scan then looks at its records in memory.
    const std::optional<std::string_view> bytes =
        file.readRecords(lo, hi - lo + 1, layout.recordLength);
    if (!bytes) return result;
    const auto recordLength = static_cast<std::size_t>(layout.recordLength);
    // The read may give fewer records than asked for; with none, hi becomes lo - 1 and both scans
    // below are empty.
    hi = std::min(hi, lo + static_cast<long long>(bytes->size() / recordLength) - 1);
    const RecordTest test(layout, key);
    long long mid = lo + (hi - lo) / 2;
    auto scan = [&](long long from, long long to) {
        for (long long r = from; r <= to; ++r) {
            const char* record = bytes->data() + static_cast<std::size_t>(r - lo) * recordLength;
            ++result.recordsRead;
            if (test.matches(record)) {
                result.record = std::string(record, recordLength);
                return true;
            }
            if (test.sortsAfter(record)) return false;
        }
        return false;
    };
    // For records 10 to 15 mid is 12, so 12 to 15 are scanned first, then 10 and 11; of equal
    // identifiers in both halves, the upper half's is taken.
    if (!scan(mid, hi)) scan(lo, mid - 1);
    return result;
}

} // namespace corvella
