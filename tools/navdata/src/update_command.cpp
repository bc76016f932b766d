// `update`: the current sources imported, built and installed into drive B: in one step, with
// the changes against the files installed now.
#include "commands.hpp"

#include "command_support.hpp"
#include "data_set.hpp"
#include "install.hpp"

#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace navdata {

namespace {

// Limit for each kind of change in the report, unless `--changes all` lifts it.
constexpr std::size_t changeLinesPerKind = 50;

void printWarnings(const formats::NavdataInfo& info) {
    for (const std::string& warning : formats::ageWarnings(info, formats::todayUtc()))
        std::cout << "WARNING: " << warning << '\n';
}

} // namespace

// Imports and builds the new set in memory first, then settles what an earlier update left,
// reports the changes and installs. A failure while importing or building therefore leaves the
// installed files alone.
int runUpdate(int argc, char** argv) {
    const Arguments arguments(
        argc, argv, 2, {"--nasr", "--ourairports", "--drive", "--wmm", "--date", "--changes"},
        {"--dry-run"});
    if (!arguments.words().empty()) throw UsageError("update takes no " + arguments.words()[0]);
    std::size_t linesPerKind = changeLinesPerKind;
    if (auto changes = arguments.value("--changes")) {
        if (*changes != "all") throw UsageError("--changes takes the word all");
        // The largest value of the type, which no count of changes reaches, so the report is not
        // cut.
        linesPerKind = std::size_t(-1);
    }
    const bool dryRun = arguments.flag("--dry-run");
    const std::filesystem::path drive = driveOf(arguments);
    // Held until the function returns. It is taken before the drive is examined, in a dry run too,
    // so that no other update holding this lock changes the files between the comparison and the
    // install.
    const auto lock = DriveLock::exclusive(drive);
    if (!lock)
        throw std::runtime_error("another update of drive B: (" + drive.string() +
                                 ") is running; try again when it has ended");
    CurrentSourcePlaces places;
    if (auto nasr = arguments.value("--nasr")) places.nasr = *nasr;
    if (auto our = arguments.value("--ourairports")) places.ourAirports = *our;

    // Without sources the command can still complete an earlier update. This path needs neither
    // the magnetic model nor a date, so it comes before both.
    if (!places.nasr && !places.ourAirports) {
        // Only what an interrupted update left to do.
        if (!findUnfinishedUpdate(drive))
            throw UsageError("update needs --nasr DIR or --ourairports DIR");
        if (dryRun) {
            std::cout << "Drive B: (" << drive.string()
                      << ") holds an unfinished update, which an update completes.\n";
            return 0;
        }
        // Reached only when findUnfinishedUpdate has found something under the lock, which is what
        // the dereference relies on.
        std::cout << *finishUnfinishedUpdate(drive) << '\n';
        return 0;
    }

    double date = 0;
    const MagneticModel model = modelOf(arguments, date);
    Progress progress(std::cerr, Progress::onTerminal());
    ImportedSources sources = importSources(places, model, date, std::cerr, progress);
    const BuildResult set = buildSet(sources.imported.facilities, sources.imported.airportDetails,
                                     sources.description, formats::todayUtc());
    // Comes before any change to the drive: after a refusal even an unfinished update stays as it
    // was.
    if (!set.refusals.empty()) return reportRefusals(set.refusals, "nothing installed");

    // An update left unfinished, its COMMIT readable or not.
    if (std::filesystem::is_directory(drive / stagingFolderName)) {
        // A dry run leaves the old update alone, so the report below compares with the files as
        // they stand now, not as they would be once that update is completed.
        if (dryRun) {
            std::cout << "Drive B: holds an unfinished update; the update completes or removes "
                         "it before it installs the new set.\n";
        } else {
            // Has to come before the comparison, so that the changes and the files to remove are
            // worked out from what the drive holds afterwards. std::filesystem::filesystem_error
            // derives from std::runtime_error, so a failed file operation lands in the handler
            // too.
            try {
                std::cout << *finishUnfinishedUpdate(drive) << '\n';
            } catch (const std::runtime_error& e) {
                // The new set replaces every file: what the old update left can go.
                std::cout << "The unfinished update cannot be completed (" << e.what()
                          << "); the new set replaces it.\n";
                discardUnfinishedUpdate(drive);
            }
        }
    }

    std::cout << "Changes against the navigation data of drive B: (" << drive.string() << "):\n";
    printChangeReport(std::cout, compareSets(installedFiles(drive), set.files), linesPerKind);

    // Only names from setFileNames are looked at, so other files on the drive are never listed for
    // removal. With the error code, a name that cannot be examined counts as absent instead of
    // ending the update.
    std::vector<std::string> removed;
    std::error_code error;
    for (const std::string& name : setFileNames())
        if (!set.files.count(name) && std::filesystem::exists(drive / name, error))
            removed.push_back(name);
    for (const std::string& name : removed)
        std::cout << name << " is not of the new set" << (dryRun ? " and would be" : " and is")
                  << " removed.\n";

    // Parsed from the text that is about to be installed, so the summary and the warnings speak of
    // the new set and not of the old one.
    const formats::NavdataInfo description =
        formats::parseNavdataInfo(set.files.at(std::string(formats::navdataInfoFileName)));
    if (dryRun) {
        std::cout << "Dry run: nothing was installed. The new set: "
                  << formats::dataCycleSummary(description, formats::todayUtc()) << ".\n";
        printWarnings(description);
        // Lets the dry run end with 1 where a real run could not write to the folder, so a script
        // can tell beforehand.
        if (::access(drive.c_str(), W_OK) != 0) {
            std::cerr << "corvella-navdata: drive B: " << drive.string()
                      << " cannot be written: the install would fail (give --drive DIR, or run "
                         "as a user who may write there)\n";
            return 1;
        }
        return 0;
    }
    // Takes the removals along with the new files, so both belong to one install.
    installSet(drive, set.files, removed);
    std::cout << "Installed " << set.files.size() << " files into drive B: (" << drive.string()
              << "): " << formats::dataCycleSummary(description, formats::todayUtc()) << ".\n";
    printWarnings(description);
    return 0;
}

} // namespace navdata
