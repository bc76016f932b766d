// A synthetic name file for the name search's benchmarks: lines in the regional files' layout
// (identifier, kind, name and the place near it, CR LF), the search text only in three lines
// within the last few megabytes, written in blocks of a megabyte up to the size asked for.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

inline constexpr const char* nameSearchText = "QUIXOTE";

inline std::string nameLine(unsigned long n, bool withText) {
    static const char* const kinds[] = {"AIRPORT   ", "HELIPORT  ", "SEAPLANE  ", "VOR-DME   ",
                                        "NDB       "};
    static const char* const states[] = {"CA", "AZ", "NV", "OR", "WA",
                                         "ID", "UT", "NM", "TX", "CO"};
    char line[128];
    const char* name = withText ? "QUIXOTE MEMORIAL FIELD" : "MUNICIPAL FIELD";
    int size = std::snprintf(line, sizeof line, "%04lX  %s%-30s NEAR TOWN %05lu, %s\r\n",
                             n % 0xFFFF, kinds[n % 5], name, n % 99991, states[n % 10]);
    return std::string(line, static_cast<std::size_t>(size));
}

struct NameFile {
    std::uintmax_t size = 0; // bytes written; less than asked for when the disk refused
    int linesWithText = 0;
};

inline NameFile writeNameFile(const std::filesystem::path& path, std::uintmax_t targetSize) {
    NameFile file;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return file;
    const std::uintmax_t textFrom = targetSize > (4u << 20) ? targetSize - (4u << 20) : 0;
    std::string block;
    unsigned long n = 0;
    while (file.size < targetSize) {
        block.clear();
        while (block.size() < (1u << 20)) {
            bool withText =
                file.size + block.size() >= textFrom && n % 15000 == 0 && file.linesWithText < 3;
            if (withText) ++file.linesWithText;
            block += nameLine(n++, withText);
        }
        if (std::fwrite(block.data(), 1, block.size(), out) != block.size()) break;
        file.size += block.size();
    }
    std::fclose(out);
    return file;
}

struct GrepRun {
    int matches = -1;
    double seconds = 0;
};

// The peer: `grep -F -c` of the text in the file, timed from its start to its end.
inline GrepRun grepCount(const std::filesystem::path& path, const char* text) {
    const std::string command = std::string("grep -F -c ") + text + " '" + path.string() + "'";
    GrepRun run;
    const auto start = std::chrono::steady_clock::now();
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    if (std::fscanf(pipe, "%d", &run.matches) != 1) run.matches = -1;
    ::pclose(pipe);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

inline double megabytesPerSecond(std::uintmax_t bytes, double seconds) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0) / seconds;
}

// A fresh folder under the system's temporary folder, removed with what it holds at the end.
class BenchFolder {
  public:
    explicit BenchFolder(const char* name) {
        std::string pattern = (std::filesystem::temp_directory_path() / name).string() + "-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    bool made() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace bench
