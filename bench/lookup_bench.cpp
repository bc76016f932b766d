// Builds a NAVAIDS.DAT of 36 buckets of 999 navaids and an AIRPORT1.DAT and AIRPORTX.DAT of 36
// buckets of 9999 airports each (synthetic identifiers and positions), looks up 20 identifiers
// with the bucket directory and the split scan, and sets beside it, in the same run, a plain
// scan of the same file from its first data record done with reads of 64 kB, and the reading
// of the three files whole. It prints the records read and the time per lookup, for each file
// and for a waypoint that none of the three files holds, which the lookup looks for in all of
// them as a route's end does.
//
// Given a folder (lookup_bench FOLDER), it looks up instead every identifier that the files
// NAVAIDS.DAT, AIRPORT1.DAT and AIRPORTX.DAT of that folder hold, and one absent key per
// bucket, and prints the records read per lookup beside the size of the largest bucket.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "corvella/waypoints/navigation_file.h"

namespace {

using formats::FixedLayout;
using Clock = std::chrono::steady_clock;

const std::string characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The first `perBucket` identifiers of each bucket in ascending order: the bucket's character
// followed by identWidth - 1 characters counted up.
std::vector<std::string> identifiers(const FixedLayout& layout, int perBucket) {
    std::vector<std::string> all;
    for (char first : characters) {
        std::vector<std::size_t> digits(static_cast<std::size_t>(layout.identWidth) - 1, 0);
        for (int n = 0; n < perBucket; ++n) {
            std::string ident(1, first);
            for (std::size_t d : digits)
                ident += characters[d];
            all.push_back(ident);
            for (std::size_t i = digits.size(); i-- > 0;) {
                if (++digits[i] < characters.size()) break;
                digits[i] = 0;
            }
        }
    }
    return all;
}

void writeFile(const std::filesystem::path& path, const FixedLayout& layout,
               const std::vector<std::string>& idents, int perBucket) {
    std::ofstream out(path, std::ios::binary);
    std::string count = std::to_string(perBucket);
    for (int k = 0; k < formats::bucketCount; ++k) {
        std::string directory(static_cast<std::size_t>(layout.countWidth) - count.size(), ' ');
        directory += count;
        directory.resize(static_cast<std::size_t>(layout.recordLength), ' ');
        out << directory;
    }
    for (const std::string& ident : idents) {
        std::string record = ident + "40000" + "075000" + " 10";
        record.resize(static_cast<std::size_t>(layout.recordLength), '0');
        out << record;
    }
}

// The key as the lookup forms it: the identifier blank-filled to 4.
std::string keyOf(std::string ident) {
    ident.resize(4, ' ');
    return ident;
}

struct Measure {
    long long recordsRead = 0;
    double microsecondsPerLookup = 0;
    int found = 0;
};

Measure bucketLookups(const std::filesystem::path& path, const FixedLayout& layout,
                      const std::vector<std::string>& keys, int rounds) {
    Measure m;
    auto begin = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        // One opening per round: the directory is read once, then every key is looked up.
        pc::RecordFile file;
        file.open(path);
        corvella::BucketStart start = corvella::readBucketStart(file, layout);
        if (round == 0) m.recordsRead += formats::bucketCount;
        for (const std::string& key : keys) {
            corvella::ScanResult result = corvella::splitScan(file, start, layout, key);
            if (round == 0) {
                m.recordsRead += result.recordsRead;
                m.found += result.record.has_value();
            }
        }
    }
    std::chrono::duration<double, std::micro> spent = Clock::now() - begin;
    m.microsecondsPerLookup = spent.count() / (rounds * static_cast<double>(keys.size()));
    return m;
}

constexpr std::size_t largeRead = 64 * 1024;
constexpr int trials = 5;

// The first record at or after the first data record whose identifier field equals the key,
// read with large reads; 0 when none does.
long long plainScan(int fd, const FixedLayout& layout, const std::string& key,
                    std::vector<char>& buffer, long long& recordsRead) {
    const auto length = static_cast<std::size_t>(layout.recordLength);
    const std::size_t perRead = largeRead / length * length;
    buffer.resize(perRead);
    off_t offset = static_cast<off_t>((formats::firstDataRecord - 1) * layout.recordLength);
    long long record = formats::firstDataRecord;
    for (;;) {
        ssize_t got = ::pread(fd, buffer.data(), perRead, offset);
        if (got < static_cast<ssize_t>(length)) return 0;
        for (std::size_t at = 0; at + length <= static_cast<std::size_t>(got);
             at += length, ++record) {
            ++recordsRead;
            const auto width = static_cast<std::size_t>(layout.identWidth);
            if (std::memcmp(buffer.data() + at, key.data(), width) == 0 &&
                key.find_first_not_of(' ', width) == std::string::npos)
                return record;
        }
        offset += got;
    }
}

Measure plainScans(const std::filesystem::path& path, const FixedLayout& layout,
                   const std::vector<std::string>& keys, int rounds) {
    Measure m;
    std::vector<char> buffer;
    auto begin = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        long long recordsRead = 0;
        for (const std::string& key : keys)
            if (plainScan(fd, layout, key, buffer, recordsRead) != 0 && round == 0) ++m.found;
        if (round == 0) m.recordsRead = recordsRead;
        ::close(fd);
    }
    std::chrono::duration<double, std::micro> spent = Clock::now() - begin;
    m.microsecondsPerLookup = spent.count() / (rounds * static_cast<double>(keys.size()));
    return m;
}

void run(const std::filesystem::path& folder, const char* name, const FixedLayout& layout,
         int perBucket, bool measure = true) {
    std::vector<std::string> idents = identifiers(layout, perBucket);
    std::filesystem::path path = folder / name;
    writeFile(path, layout, idents, perBucket);
    // 16 identifiers spread over the file and the buckets, and 4 that are in no record.
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < 16; ++i)
        keys.push_back(keyOf(idents[(i * 7919 + 13) % idents.size()]));
    for (const char* missing : {"0ZZZ", "MZZZ", "ZZZZ", "a000"})
        keys.push_back(keyOf(std::string(missing).substr(0, layout.identWidth)));
    if (!measure) return;

    // The best of five trials of each, taken in turns, so that a moment of load on the
    // machine weighs on neither side alone.
    Measure bucket, plain;
    for (int trial = 0; trial < trials; ++trial) {
        Measure b = bucketLookups(path, layout, keys, 40);
        Measure p = plainScans(path, layout, keys, 1);
        if (trial == 0 || b.microsecondsPerLookup < bucket.microsecondsPerLookup) bucket = b;
        if (trial == 0 || p.microsecondsPerLookup < plain.microsecondsPerLookup) plain = p;
    }
    std::printf("%s: %zu records of %d bytes, %zu lookups (%d found)\n", name, idents.size(),
                layout.recordLength, keys.size(), bucket.found);
    std::printf("  bucket lookup: %9lld records read (directory included), %10.2f us per lookup\n",
                bucket.recordsRead, bucket.microsecondsPerLookup);
    std::printf("  plain scan with reads of 64 kB: %9lld records read, %9.2f us per lookup\n",
                plain.recordsRead, plain.microsecondsPerLookup);
    std::printf("  ratio:         %9.1f times the records, %20.1f times the time\n",
                static_cast<double>(plain.recordsRead) / static_cast<double>(bucket.recordsRead),
                plain.microsecondsPerLookup / bucket.microsecondsPerLookup);
}

// The identifier fields of the data records, blank-filled to 4 as keys.
std::vector<std::string> keysOfAllRecords(const pc::RecordFile& file, const FixedLayout& layout) {
    std::vector<std::string> keys;
    for (long long r = formats::firstDataRecord;; ++r) {
        auto record = file.read(r, layout.recordLength);
        if (!record) break;
        keys.push_back(keyOf(record->substr(0, static_cast<std::size_t>(layout.identWidth))));
    }
    return keys;
}

struct Tally {
    long long lookups = 0;
    long long found = 0;
    long long recordsRead = 0;
    int mostRecordsRead = 0;

    void add(const corvella::ScanResult& result) {
        ++lookups;
        found += result.record.has_value();
        recordsRead += result.recordsRead;
        mostRecordsRead = std::max(mostRecordsRead, result.recordsRead);
    }
    double mean() const { return lookups ? static_cast<double>(recordsRead) / lookups : 0; }
};

void runOnFile(const std::filesystem::path& path, const FixedLayout& layout) {
    pc::RecordFile file;
    if (!file.open(path)) {
        std::printf("%s: cannot be opened\n", path.string().c_str());
        return;
    }
    corvella::BucketStart start = corvella::readBucketStart(file, layout);
    long long largestBucket = 0;
    for (int b = 1; b <= formats::bucketCount; ++b)
        largestBucket = std::max(largestBucket, start[b + 1] - start[b]);

    const std::vector<std::string> keys = keysOfAllRecords(file, layout);
    Tally held;
    long long plainScanRecords = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        held.add(corvella::splitScan(file, start, layout, keys[i]));
        plainScanRecords += static_cast<long long>(i) + 1; // a plain scan reads up to it
    }
    // A key after every identifier of its bucket ('~' sorts after digits and letters) reads
    // the whole bucket: the most a lookup can cost.
    Tally absent;
    for (char first : characters)
        absent.add(corvella::splitScan(file, start, layout,
                                       keyOf(first + std::string(layout.identWidth - 1, '~'))));

    std::printf("%s: %zu records of %d bytes, largest bucket %lld records\n",
                path.filename().string().c_str(), keys.size(), layout.recordLength, largestBucket);
    std::printf("  every identifier held: %lld lookups, %lld found, %.1f records read per lookup "
                "(at most %d); a plain scan would read %.1f\n",
                held.lookups, held.found, held.mean(), held.mostRecordsRead,
                keys.empty() ? 0.0 : static_cast<double>(plainScanRecords) / keys.size());
    std::printf("  one absent key per bucket: %lld lookups, %lld found, %.1f records read per "
                "lookup (at most %d)\n",
                absent.lookups, absent.found, absent.mean(), absent.mostRecordsRead);
    std::printf("  opening: %d directory records\n", formats::bucketCount);
}

// A waypoint no file holds, looked up as a route's first or last waypoint is: NAVAIDS.DAT
// (open, its directory read once), then AIRPORT1.DAT and AIRPORTX.DAT, each opened and its
// directory read at the search, as the lookup does when it searches both airport files.
double bucketLookupsThroughThreeFiles(const std::filesystem::path& folder,
                                      const std::vector<std::string>& keys, int rounds) {
    pc::RecordFile navaids;
    navaids.open(folder / "NAVAIDS.DAT");
    const corvella::BucketStart navaidStart =
        corvella::readBucketStart(navaids, formats::navaidLayout);
    int found = 0;
    auto begin = Clock::now();
    for (int round = 0; round < rounds; ++round)
        for (const std::string& key : keys) {
            found += corvella::splitScan(navaids, navaidStart, formats::navaidLayout, key)
                         .record.has_value();
            for (const char* name : {"AIRPORT1.DAT", "AIRPORTX.DAT"}) {
                pc::RecordFile airports;
                airports.open(folder / name);
                const corvella::BucketStart start =
                    corvella::readBucketStart(airports, formats::airportLayout);
                found += corvella::splitScan(airports, start, formats::airportLayout, key)
                             .record.has_value();
            }
        }
    std::chrono::duration<double, std::micro> spent = Clock::now() - begin;
    if (found != 0) std::printf("  (a key meant to be absent was found)\n");
    return spent.count() / (rounds * static_cast<double>(keys.size()));
}

double plainScansThroughThreeFiles(const std::filesystem::path& folder,
                                   const std::vector<std::string>& keys, int rounds) {
    std::vector<char> buffer;
    auto begin = Clock::now();
    for (int round = 0; round < rounds; ++round)
        for (const std::string& key : keys)
            for (const auto& [name, layout] : {std::pair{"NAVAIDS.DAT", formats::navaidLayout},
                                               std::pair{"AIRPORT1.DAT", formats::airportLayout},
                                               std::pair{"AIRPORTX.DAT", formats::airportLayout}}) {
                int fd = ::open((folder / name).c_str(), O_RDONLY | O_CLOEXEC);
                long long recordsRead = 0;
                plainScan(fd, layout, key, buffer, recordsRead);
                ::close(fd);
            }
    std::chrono::duration<double, std::micro> spent = Clock::now() - begin;
    return spent.count() / (rounds * static_cast<double>(keys.size()));
}

// The three files read whole with reads of 64 kB, nothing looked at.
double readingThreeFilesWhole(const std::filesystem::path& folder, int rounds) {
    std::vector<char> buffer(largeRead);
    std::uintmax_t bytes = 0;
    auto begin = Clock::now();
    for (int round = 0; round < rounds; ++round)
        for (const char* name : {"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT"}) {
            int fd = ::open((folder / name).c_str(), O_RDONLY | O_CLOEXEC);
            ssize_t got;
            while ((got = ::read(fd, buffer.data(), buffer.size())) > 0)
                bytes += static_cast<std::uintmax_t>(got);
            ::close(fd);
        }
    std::chrono::duration<double, std::micro> spent = Clock::now() - begin;
    return bytes > 0 ? spent.count() / rounds : 0;
}

void runThroughThreeFiles(const std::filesystem::path& folder) {
    // Absent from every file: each bucket is scanned to its end, each plain scan reads its
    // file whole.
    const std::vector<std::string> keys = {"0ZZZ", "AZZZ", "MZZZ", "QZZZ", "ZZZZ"};
    double bucket = 0, plain = 0, whole = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const double b = bucketLookupsThroughThreeFiles(folder, keys, 40);
        const double p = plainScansThroughThreeFiles(folder, keys, 1);
        const double w = readingThreeFilesWhole(folder, 1);
        bucket = trial == 0 ? b : std::min(bucket, b);
        plain = trial == 0 ? p : std::min(plain, p);
        whole = trial == 0 ? w : std::min(whole, w);
    }
    std::printf("a waypoint in none of the three files, %zu keys:\n", keys.size());
    std::printf("  bucket lookups in the three files: %10.2f us per waypoint\n", bucket);
    std::printf("  plain scans with reads of 64 kB:   %10.2f us per waypoint, %6.1f times the "
                "lookup\n",
                plain, plain / bucket);
    std::printf("  reading the three files whole:     %10.2f us,              %6.1f times the "
                "lookup\n",
                whole, whole / bucket);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        const std::filesystem::path folder = argv[1];
        runOnFile(folder / "NAVAIDS.DAT", formats::navaidLayout);
        runOnFile(folder / "AIRPORT1.DAT", formats::airportLayout);
        runOnFile(folder / "AIRPORTX.DAT", formats::airportLayout);
        return 0;
    }
    if (argc > 2) {
        std::fprintf(stderr, "usage: lookup_bench [FOLDER]\n");
        return 2;
    }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lookup_bench." + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    run(folder, "NAVAIDS.DAT", formats::navaidLayout, 999);
    run(folder, "AIRPORT1.DAT", formats::airportLayout, 9999);
    run(folder, "AIRPORTX.DAT", formats::airportLayout, 9999, false);
    runThroughThreeFiles(folder);
    std::filesystem::remove_all(folder);
    return 0;
}
