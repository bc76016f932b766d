#include "build.hpp"

#include "fields.hpp"
#include "fixed_files.hpp"
#include "name_files.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace navdata {

BuildResult buildFiles(const std::vector<Facility>& facilities) {
    BuildResult result;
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
        std::string image =
            fixedFileImage(std::move(setRecords),
                           set == DataSet::navaids ? navaidLayout : airportLayout, refusals);
        for (const std::string& r : refusals)
            result.refusals.push_back(std::string(dataSetFile(set)) + ": " + r);
        result.files[dataSetFile(set)] = std::move(image);
    }
    if (!result.refusals.empty()) return result;
    try {
        result.files.merge(nameFiles(facilities));
    } catch (const Refusal& refusal) {
        result.refusals.push_back(std::string("name files: ") + refusal.what());
    }
    return result;
}

void writeFiles(const std::string& directory, const std::map<std::string, std::string>& files) {
    namespace fs = std::filesystem;
    for (const auto& [name, bytes] : files) {
        const fs::path target = fs::path(directory) / name;
        fs::path temporary = target;
        temporary += ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), std::streamsize(bytes.size()));
            out.close();
            if (!out) throw std::runtime_error("cannot write " + temporary.string());
        }
        std::error_code error;
        fs::rename(temporary, target, error);
        if (error)
            throw std::runtime_error("cannot rename " + temporary.string() + " to " +
                                     target.string() + ": " + error.message());
    }
}

} // namespace navdata
