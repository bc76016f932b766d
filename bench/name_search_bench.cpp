// Writes a synthetic name file of about 1 GB (lines in the regional files' layout, the search
// text only in a few lines near the end) into a temporary folder, scans it with the name
// search's chunk reader and with `grep -F -c`, and prints the speed of both, twice each, so the
// ratio can be read off. The file is removed at the end.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "corvella/waypoints/name_search_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::uintmax_t targetSize = 1024ull * 1024 * 1024;
constexpr const char* searchText = "QUIXOTE";
const char* const kinds[] = {"AIRPORT   ", "HELIPORT  ", "SEAPLANE  ", "VOR-DME   ", "NDB       "};
const char* const states[] = {"CA", "AZ", "NV", "OR", "WA", "ID", "UT", "NM", "TX", "CO"};

// One line as the regional files hold them: identifier, kind, name and the place near it.
std::string nameLine(unsigned long n, bool withText) {
    char line[128];
    const char* name = withText ? "QUIXOTE MEMORIAL FIELD" : "MUNICIPAL FIELD";
    int size = std::snprintf(line, sizeof line, "%04lX  %s%-30s NEAR TOWN %05lu, %s\r\n",
                             n % 0xFFFF, kinds[n % 5], name, n % 99991, states[n % 10]);
    return std::string(line, static_cast<std::size_t>(size));
}

std::uintmax_t writeNameFile(const fs::path& path, int* placed) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return 0;
    std::string block;
    std::uintmax_t written = 0;
    unsigned long n = 0;
    while (written < targetSize) {
        block.clear();
        while (block.size() < (1u << 20)) {
            // Three matching lines in the last few megabytes.
            bool withText =
                written + block.size() > targetSize - (4u << 20) && n % 15000 == 0 && *placed < 3;
            if (withText) ++*placed;
            block += nameLine(n++, withText);
        }
        if (std::fwrite(block.data(), 1, block.size(), out) != block.size()) break;
        written += block.size();
    }
    std::fclose(out);
    return written;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double megabytesPerSecond(std::uintmax_t bytes, double seconds) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0) / seconds;
}

void scanWithReader(const fs::path& path, std::uintmax_t size) {
    corvella::NameSearchReader reader;
    if (!reader.open(path)) return;
    reader.setSearchText(searchText);
    int matches = 0;
    auto start = Clock::now();
    while (reader.scanNextChunk([&](std::string_view) {
        ++matches;
        return true;
    }) == corvella::ChunkEnd::more) {
    }
    double seconds = secondsSince(start);
    std::printf("name search reader: %d matching lines, %.3f s, %8.1f MB/s\n", matches, seconds,
                megabytesPerSecond(size, seconds));
}

void scanWithGrep(const fs::path& path, std::uintmax_t size) {
    std::string command = std::string("grep -F -c ") + searchText + " '" + path.string() + "'";
    auto start = Clock::now();
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return;
    int matches = -1;
    if (std::fscanf(pipe, "%d", &matches) != 1) matches = -1;
    ::pclose(pipe);
    double seconds = secondsSince(start);
    std::printf("grep -F -c:         %d matching lines, %.3f s, %8.1f MB/s\n", matches, seconds,
                megabytesPerSecond(size, seconds));
}

} // namespace

int main() {
    std::string pattern = (fs::temp_directory_path() / "name_search_bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path folder = pattern;
    const fs::path file = folder / "WEST";
    int placed = 0;
    std::uintmax_t size = writeNameFile(file, &placed);
    std::printf("synthetic name file: %.1f MB, %d lines hold \"%s\"\n",
                static_cast<double>(size) / (1024.0 * 1024.0), placed, searchText);
    if (size >= targetSize) {
        for (int round = 0; round < 2; ++round) {
            scanWithReader(file, size);
            scanWithGrep(file, size);
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return size >= targetSize ? 0 : 1;
}
