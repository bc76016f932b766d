#include "corvella/waypoints/navigation_file.h"

#include <algorithm>

namespace corvella {

BucketStart readBucketStart(const pc::RecordFile& file, const formats::FixedLayout& layout) {
    BucketStart start{};
    start[1] = formats::firstDataRecord;
    for (int k = 2; k <= formats::bucketCount + 1; ++k) {
        auto record = file.read(k - 1, layout.recordLength);
        long long count =
            record ? formats::directoryCount(std::string_view(*record).substr(0, layout.countWidth))
                   : 0;
        start[k] = start[k - 1] + count;
    }
    return start;
}

namespace {

bool identMatches(std::string_view record, const formats::FixedLayout& layout,
                  std::string_view key) {
    if (key.size() != 4) return false;
    std::string field(record.substr(0, layout.identWidth));
    field.resize(4, ' ');
    return field == key;
}

// Two-character prefixes compared by character code (std::string compares bytes unsigned).
bool sortsAfter(std::string_view record, std::string_view key) {
    return std::string(record.substr(0, 2)) > std::string(key.substr(0, 2));
}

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
    long long mid = lo + (hi - lo) / 2;
    auto scan = [&](long long from, long long to) {
        for (long long r = from; r <= to; ++r) {
            auto record = file.read(r, layout.recordLength);
            if (!record) return false;
            ++result.recordsRead;
            if (identMatches(*record, layout, key)) {
                result.record = std::move(record);
                return true;
            }
            if (sortsAfter(*record, key)) return false;
        }
        return false;
    };
    if (!scan(mid, hi)) scan(lo, mid - 1);
    return result;
}

} // namespace corvella
