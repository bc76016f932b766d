/*
 * Copies the sample files into a folder without replacing what is there, and undoes its own copies
 * when one cannot be written. All samples are read into memory first, so an unreadable one stops
 * the run before the folder is touched. The report lines are held back until every file is done,
 * so a failed run does not claim copies it has removed.
 */
#include "corvella/shell/sample_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "pc/disk.h"

namespace corvella {

namespace fs = std::filesystem;

namespace {

struct SampleFile {
    std::string name;
    std::string content;
};

// An empty file gives an empty string, which counts as read; nullopt means it could not be opened
// or read.
std::optional<std::string> contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return content;
}

// The sample files in name order; nothing, with the reason on err, when they cannot be read.
std::optional<std::vector<SampleFile>> readSamples(const fs::path& examples, std::ostream& err) {
    std::error_code error;
    std::vector<fs::path> paths;
    // The error code forms of opening and stepping keep a failing directory from throwing there;
    // the error ends the loop and is reported below.
    for (fs::directory_iterator it(examples, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file()) paths.push_back(it->path());
    if (error || paths.empty()) {
        err << "corvella: no sample files in " << examples.string()
            << (error ? ": " + error.message() : std::string()) << "\n";
        return std::nullopt;
    }
    // A directory is listed in no fixed order, so sorting makes the copying and the report the
    // same each time.
    std::sort(paths.begin(), paths.end());
    std::vector<SampleFile> samples;
    for (const fs::path& path : paths) {
        // Cleared so that an older error is not reported for this file; if the failure sets none,
        // EIO stands in.
        errno = 0;
        std::optional<std::string> content = contentOf(path);
        if (!content) {
            err << "corvella: cannot read " << path.string() << ": "
                << std::strerror(errno ? errno : EIO) << "\n";
            return std::nullopt;
        }
        samples.push_back({path.filename().string(), std::move(*content)});
    }
    return samples;
}

} // namespace

int copySampleFiles(const fs::path& examples, const fs::path& folder, std::ostream& out,
                    std::ostream& err) {
    std::optional<std::vector<SampleFile>> samples = readSamples(examples, err);
    if (!samples) return 1;

    pc::Disk here(folder, folder);
    std::vector<std::string> report;
    std::vector<fs::path> copied;
    for (const SampleFile& sample : *samples) {
        std::optional<fs::path> existing = here.find(sample.name);
        std::error_code error;
        if (!existing) {
            error = pc::createFileAtomically(folder / sample.name, sample.content);
            // The file can appear between the search and the creation. That counts as already
            // here, not as a failure.
            if (error == std::errc::file_exists) existing = folder / sample.name;
        }
        if (existing) {
            report.push_back(sample.name + ": left as it was, " + existing->filename().string() +
                             " is here already");
            continue;
        }
        if (error) {
            // Only files made by this run are in the list, so those found in the folder stay.
            for (const fs::path& path : copied)
                ::unlink(path.c_str());
            err << "corvella: cannot write " << sample.name << " in " << folder.string() << ": "
                << error.message() << "; nothing was copied\n";
            return 1;
        }
        copied.push_back(folder / sample.name);
        report.push_back(sample.name + ": copied from " + examples.string());
    }
    for (const std::string& line : report)
        out << line << "\n";
    out << "Now start corvella in " << folder.string() << ".\n";
    // Files left as they were are no failure: the result is 0 even when nothing had to be copied.
    return 0;
}

} // namespace corvella
