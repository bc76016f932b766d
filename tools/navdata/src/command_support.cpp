/*
 * Helpers that turn command line options into a drive folder and a magnetic model, read the fixed
 * files into memory, print refusals and examine an installed set. Options left out fall back to
 * the supplied data folder. A wrong folder or date ends in std::runtime_error, while the
 * examination of a set returns its findings as sentences. It goes from the outside in: the lock, a
 * leftover update, NAVDATA.TXT, then the files described there; without a lock or a readable
 * NAVDATA.TXT it stops early.
 */
#include "command_support.hpp"

#include "fields.hpp"
#include "formats/navdata_info.h"
#include "install.hpp"
#include "pc/install_place.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace navdata {

namespace fs = std::filesystem;

namespace {

// Nothing comes back for a path that is missing, is a folder or cannot be opened; an empty file
// gives an empty string, so callers can tell the two apart. The error_code keeps the file test
// from throwing.
std::optional<std::string> contentOf(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

fs::path driveOf(const Arguments& arguments) {
    const fs::path drive = arguments.value("--drive").value_or(pc::suppliedDataFolder().string());
    std::error_code error;
    if (!fs::is_directory(drive, error))
        throw std::runtime_error("drive B: " + drive.string() + " is no folder");
    return drive;
}

MagneticModel modelOf(const Arguments& arguments, double& date) {
    date = defaultVariationDate;
    if (auto text = arguments.value("--date")) date = parseDecimal(*text, "--date");
    const std::string file =
        arguments.value("--wmm").value_or((pc::suppliedDataFolder() / "WMM2025.COF").string());
    const MagneticModel model = MagneticModel::readFile(file);
    // Both ends count: an epoch of 2025.0 admits 2025.0 to 2030.0. The default date goes through
    // the same test, so a model given with --wmm can refuse it.
    if (date < model.epoch() || date > model.epoch() + 5)
        throw std::runtime_error("--date " + arguments.value("--date").value_or("") +
                                 " lies outside the five years of the magnetic model");
    return model;
}

FileSet installedFiles(const fs::path& drive) {
    FileSet files;
    for (const char* name : {"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT", "US"})
        if (auto content = contentOf(drive / name)) files[name] = std::move(*content);
    return files;
}

int reportRefusals(const std::vector<std::string>& refusals, const std::string& outcome) {
    for (const std::string& r : refusals)
        std::cerr << "corvella-navdata: " << r << '\n';
    std::cerr << "corvella-navdata: " << refusals.size() << " refusal(s); " << outcome << '\n';
    return 1;
}

std::vector<std::string> faultsOfInstalledSet(const fs::path& drive) {
    std::vector<std::string> faults;
    // Held in a local until the function returns, so the lock spans every read below and not just
    // this test.
    const auto lock = DriveLock::shared(drive);
    if (!lock) {
        faults.push_back("An update of drive B: is running now: its files are being replaced. "
                         "Look again when it has ended.");
        return faults;
    }
    // A leftover update does not end the examination: its fault is listed with those of the files.
    // With 2 files installed and 3 waiting the message says 2 of 5.
    if (auto update = findUnfinishedUpdate(drive)) {
        if (update->committed)
            faults.push_back(
                "An update was interrupted while it installed the new files: " +
                std::to_string(update->installed.size()) + " of " +
                std::to_string(update->installed.size() + update->waiting.size()) +
                " files are new and the others the former ones, so the files do not form one "
                "set. `corvella-navdata update` completes the update.");
        else if (!update->waiting.empty())
            faults.push_back(std::string("An update was interrupted before it installed "
                                         "anything: the files are the former set, whole, and ") +
                             stagingFolderName +
                             " holds part of a new one. The next `corvella-navdata update` "
                             "removes it.");
        else
            faults.push_back(std::string("An update left the folder ") + stagingFolderName +
                             " behind with no new file in it: the files of drive B: form one "
                             "set. The next `corvella-navdata update` removes the folder.");
    }
    std::optional<formats::NavdataInfo> info;
    try {
        info = formats::readNavdataInfo(drive);
    } catch (const std::runtime_error& e) {
        faults.push_back(e.what());
        return faults;
    }
    if (!info) {
        faults.push_back("Drive B: holds no NAVDATA.TXT: where its data come from and how old "
                         "they are is not known.");
        return faults;
    }
    std::set<std::string> described;
    for (const formats::NavdataFile& file : info->files) {
        described.insert(file.name);
        auto content = contentOf(drive / file.name);
        // The size is compared first, so the CRC-32 is worked out only for a file of the right
        // length.
        if (!content)
            faults.push_back(file.name + " is missing.");
        else if (content->size() != file.bytes || crc32Of(*content) != file.crc32)
            faults.push_back(file.name + " is not the file NAVDATA.TXT describes (its size or "
                                         "CRC-32 differs): it was changed after the install.");
    }
    // The reverse check: a file of the set that is present but not listed. NAVDATA.TXT is exempt
    // because it is the list itself.
    for (const std::string& name : setFileNames())
        if (name != formats::navdataInfoFileName && !described.count(name) &&
            contentOf(drive / name))
            faults.push_back(name + " is not of the set NAVDATA.TXT describes.");
    return faults;
}

} // namespace navdata
