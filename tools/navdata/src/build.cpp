/*
 * Turns facilities into the exact bytes of the files in memory, and separately puts such bytes on
 * disk. Refusals are gathered rather than ending the build at the first one, and the caller must
 * find none before passing the files to writeFiles. Writing goes in two passes, temporaries first
 * and renames after.
 */
#include "build.hpp"

#include "fields.hpp"
#include "fixed_files.hpp"
#include "name_files.hpp"
#include "pc/disk.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

namespace navdata {

BuildResult buildFiles(const std::vector<Facility>& facilities) {
    BuildResult result;
    // All three sets are entered beforehand, so one without facilities still gets its file.
    std::map<DataSet, std::vector<FixedRecord>> records{
        {DataSet::navaids, {}}, {DataSet::airport1, {}}, {DataSet::airportX, {}}};
    for (const Facility& f : facilities) {
        try {
            records[f.set].push_back(f.set == DataSet::navaids ? navaidRecord(f)
                                                               : airportRecord(f));
        } catch (const Refusal& refusal) {
            result.refusals.push_back("line " + std::to_string(f.line) + " (" + f.ident +
                                      "): " + refusal.what());
        }
    }
    for (auto& [set, setRecords] : records) {
        std::vector<std::string> refusals;
        std::string image = fixedFileImage(
            std::move(setRecords),
            set == DataSet::navaids ? formats::navaidLayout : formats::airportLayout, refusals);
        for (const std::string& r : refusals)
            result.refusals.push_back(std::string(dataSetFile(set)) + ": " + r);
        result.files[dataSetFile(set)] = std::move(image);
    }
    // The name files are tried only once every record has been accepted.
    if (!result.refusals.empty()) return result;
    try {
        result.files.merge(nameFiles(facilities));
    } catch (const Refusal& refusal) {
        result.refusals.push_back(std::string("name files: ") + refusal.what());
    }
    return result;
}

void writeFiles(const std::string& directory, const std::map<std::string, std::string>& files) {
    const std::filesystem::path folder = directory;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> pending; // from, to
    // Always throws, so neither loop goes on after it. Removal errors go to ignored, so the
    // message keeps the first cause.
    auto fail = [&](const std::filesystem::path& target, std::error_code error) {
        std::error_code ignored;
        for (const auto& [temporary, unused] : pending)
            std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write " + target.string() + ": " + error.message());
    };
    for (const auto& [name, bytes] : files) {
        std::filesystem::path temporary;
        if (auto error = pc::writeFlushedTemporary(folder, bytes, temporary))
            fail(folder / name, error);
        pending.emplace_back(temporary, folder / name);
    }
    while (!pending.empty()) {
        auto [temporary, target] = pending.front();
        if (auto error = pc::renameFlushed(temporary, target)) fail(target, error);
        // Taken off only after its rename, so a later failure removes just the temporaries still
        // waiting: if the second of three renames fails, two are removed.
        pending.erase(pending.begin());
    }
}

} // namespace navdata
