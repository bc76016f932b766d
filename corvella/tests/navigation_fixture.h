// Small navigation files written by the tests, in the exact fixed-length layouts: a bucket
// directory of 36 records counted from the data records given, then the records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "corvella/waypoints/navigation_file.h"

namespace corvella::testing {

// One navaid record: identifier (up to 3), latitude DDMMd, longitude DDDMMd, variation (3),
// frequency (4).
inline std::string navaid(std::string ident, std::string lat, std::string lon, std::string var,
                          std::string freq) {
    ident.resize(3, ' ');
    return ident + lat + lon + var + freq;
}

// One airport record: identifier (up to 4), latitude, longitude, variation (3), elevation (4).
inline std::string airport(std::string ident, std::string lat, std::string lon, std::string var,
                           std::string elev) {
    ident.resize(4, ' ');
    return ident + lat + lon + var + elev;
}

// The directory (counts from the records' first characters) followed by the records in the
// order given, which must already be grouped by bucket.
inline std::string fixedFile(const formats::FixedLayout& layout,
                             const std::vector<std::string>& records) {
    std::map<int, int> counts;
    for (const auto& record : records)
        if (auto bucket = formats::bucketOf(record[0])) ++counts[*bucket];
    std::string file;
    for (int k = 1; k <= formats::bucketCount; ++k) {
        std::string count = counts.count(k) ? std::to_string(counts[k]) : "";
        std::string directory(static_cast<std::size_t>(layout.countWidth) - count.size(), ' ');
        directory += count;
        directory.resize(static_cast<std::size_t>(layout.recordLength), ' ');
        file += directory;
    }
    for (const auto& record : records)
        file += record;
    return file;
}

inline std::string navaidFile(const std::vector<std::string>& records) {
    return fixedFile(formats::navaidLayout, records);
}
inline std::string airportFile(const std::vector<std::string>& records) {
    return fixedFile(formats::airportLayout, records);
}

// A directory of given count fields (index 1..36 as written; missing ones empty).
inline std::string directoryOf(const formats::FixedLayout& layout,
                               const std::map<int, std::string>& fields) {
    std::string file;
    for (int k = 1; k <= formats::bucketCount; ++k) {
        std::string record = fields.count(k) ? fields.at(k) : "";
        record.resize(static_cast<std::size_t>(layout.recordLength), ' ');
        file += record;
    }
    return file;
}

} // namespace corvella::testing
