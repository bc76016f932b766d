// Writes a synthetic name file of about 1 GB (lines in the regional files' layout, the search
// text only in a few lines near the end) into a temporary folder, scans it with the name
// search's chunk reader and with `grep -F -c`, and prints the speed of both, twice each, so the
// ratio can be read off. The file is removed at the end. The whole search as a user sees it,
// through a terminal, is measured by name_search_terminal_bench.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/synthetic_name_file.h"
#include "corvella/waypoints/name_search_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::uintmax_t targetSize = 1024ull * 1024 * 1024;

void scanWithReader(const fs::path& path, std::uintmax_t size) {
    corvella::NameSearchReader reader;
    if (!reader.open(path)) return;
    reader.setSearchText(bench::nameSearchText);
    int matches = 0;
    auto start = Clock::now();
    while (reader.scanNextChunk([&](std::string_view) {
        ++matches;
        return true;
    }) == corvella::ChunkEnd::more) {
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("name search reader: %d matching lines, %.3f s, %8.1f MB/s\n", matches, seconds,
                bench::megabytesPerSecond(size, seconds));
}

void scanWithGrep(const fs::path& path, std::uintmax_t size) {
    bench::GrepRun grep = bench::grepCount(path, bench::nameSearchText);
    std::printf("grep -F -c:         %d matching lines, %.3f s, %8.1f MB/s\n", grep.matches,
                grep.seconds, bench::megabytesPerSecond(size, grep.seconds));
}

} // namespace

int main() {
    bench::BenchFolder folder("name_search_bench");
    if (!folder.made()) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path file = folder.path() / "WEST";
    const bench::NameFile written = bench::writeNameFile(file, targetSize);
    std::printf("synthetic name file: %.1f MB, %d lines hold \"%s\"\n",
                static_cast<double>(written.size) / (1024.0 * 1024.0), written.linesWithText,
                bench::nameSearchText);
    if (written.size < targetSize) return 1;
    for (int round = 0; round < 2; ++round) {
        scanWithReader(file, written.size);
        scanWithGrep(file, written.size);
    }
    return 0;
}
