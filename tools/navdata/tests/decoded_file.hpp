// Test helper: a fixed-length navigation file read back the way its readers read it, record
// by record, with the bucket directory in records 1 to 36.
#pragma once

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace navdata::testing {

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DecodedFile {
    size_t recordLength = 0;
    std::vector<int> counts;                       // counts[b] for buckets 1..36; counts[0] unused
    std::vector<std::string> directory;            // records 1..36
    std::vector<std::vector<std::string>> buckets; // buckets[b]: its records, in file order
    size_t recordCount = 0;                        // records from 37 on
    bool sizeIsWholeRecords = false;

    DecodedFile(const std::string& image, size_t length, size_t countWidth) : recordLength(length) {
        sizeIsWholeRecords = image.size() % length == 0 && image.size() >= 36 * length;
        const size_t total = image.size() / length;
        counts.assign(37, 0);
        buckets.resize(37);
        for (size_t k = 1; k <= 36 && k <= total; ++k) {
            directory.push_back(image.substr((k - 1) * length, length));
            const std::string count = directory.back().substr(0, countWidth);
            const size_t digits = count.find_first_not_of(' ');
            counts[k] = digits == std::string::npos ? 0 : std::stoi(count.substr(digits));
        }
        recordCount = total > 36 ? total - 36 : 0;
        size_t next = 37;
        for (int b = 1; b <= 36; ++b)
            for (int i = 0; i < counts[b] && next <= total; ++i, ++next)
                buckets[b].push_back(image.substr((next - 1) * length, length));
    }

    // The record whose identifier field (the first `width` bytes) is `field`.
    std::optional<std::string> find(const std::string& field) const {
        for (const auto& bucket : buckets)
            for (const std::string& r : bucket)
                if (r.compare(0, field.size(), field) == 0) return r;
        return std::nullopt;
    }
};

} // namespace navdata::testing
