/*
 * Replaces the files of a set by way of a staging folder on the same drive. installSet writes the
 * new files there and then COMMIT; applySteps carries out the steps in order and removes the
 * folder. Progress is recorded on disk alone: findUnfinishedUpdate reads it from the folder,
 * COMMIT and the files still staged, and finishUnfinishedUpdate either runs applySteps again or
 * removes the folder. The functions that change the drive take no lock themselves, so their caller
 * has to hold the DriveLock.
 */
#include "install.hpp"

#include "pc/disk.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace navdata {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view commitFirstLine = "Corvella navigation data update, layout 1";
constexpr std::string_view temporaryPrefix = ".corvella-"; // the platform's temporary files

// One line of COMMIT; a removal leaves bytes and crc at 0.
struct Step {
    bool install = true; // else remove
    std::string name;
    std::uintmax_t bytes = 0;
    std::uint32_t crc = 0;
};

// Added to failures that occur while COMMIT is in place, where another run can carry on.
std::string unfinishedHint() {
    return "; the update is unfinished: `corvella-navdata check` tells what is installed, and the "
           "next `corvella-navdata update` completes it";
}

fs::path staging(const fs::path& drive) {
    return drive / stagingFolderName;
}

bool isSetFile(const std::string& name) {
    const auto& names = setFileNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<std::string> contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file that cannot be opened does not hold the content. The size is compared first, so the CRC
// is computed only for a file of the right length.
bool holds(const fs::path& path, const Step& step) {
    auto content = contentOf(path);
    return content && content->size() == step.bytes && crc32Of(*content) == step.crc;
}

// The lines keep the order of the steps, and parseCommit returns them in that order. An install
// reads like "install WEST 1024 0000abcd", a removal like "remove WEST".
std::string commitText(const std::vector<Step>& steps) {
    std::string text = std::string(commitFirstLine) + "\n";
    for (const Step& s : steps) {
        char line[200];
        if (s.install)
            std::snprintf(line, sizeof line, "install %s %ju %08" PRIx32 "\n", s.name.c_str(),
                          s.bytes, s.crc);
        else
            std::snprintf(line, sizeof line, "remove %s\n", s.name.c_str());
        text += line;
    }
    return text;
}

std::vector<Step> parseCommit(const std::string& text, const fs::path& path) {
    // Throws on every call, so the code after it may rely on the condition just tested.
    auto fail = [&](const std::string& why) {
        throw std::runtime_error("cannot read " + path.string() + ": " + why);
    };
    std::vector<Step> steps;
    std::size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A text cut off inside a line is refused as a whole, before any of its steps is carried
        // out.
        if (end == std::string::npos) fail("its last line has no line end");
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (first) {
            if (line != commitFirstLine)
                fail("it is not of the layout \"" + std::string(commitFirstLine) + "\"");
            first = false;
            continue;
        }
        // The widths 15 and 63 in the formats leave room for the terminating null. "install WEST
        // 10" yields three fields and fails the first test; the second refuses it because its verb
        // is not remove.
        char verb[16], name[64];
        std::uintmax_t bytes = 0;
        unsigned crc = 0;
        Step step;
        if (std::sscanf(line.c_str(), "%15s %63s %ju %8x", verb, name, &bytes, &crc) == 4 &&
            std::strcmp(verb, "install") == 0) {
            step = {true, name, bytes, crc};
        } else if (std::sscanf(line.c_str(), "%15s %63s", verb, name) == 2 &&
                   std::strcmp(verb, "remove") == 0) {
            step = {false, name, 0, 0};
        } else {
            fail("\"" + line + "\" is no step of an update");
        }
        // The name is later joined to the drive's path, so only the fixed names are let through.
        if (!isSetFile(step.name)) fail("\"" + step.name + "\" is no file of a set");
        steps.push_back(step);
    }
    if (first) fail("it is empty");
    return steps;
}

std::vector<Step> readCommit(const fs::path& drive) {
    const fs::path path = staging(drive) / commitFileName;
    auto text = contentOf(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    return parseCommit(*text, path);
}

// Removes what an update writes into NAVDATA.NEW, then the folder; throws, removing nothing,
// when it holds anything else.
void removeStaging(const fs::path& drive) {
    const fs::path folder = staging(drive);
    std::vector<fs::path> ours;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!isSetFile(name) && name != commitFileName && name.rfind(temporaryPrefix, 0) != 0)
            throw std::runtime_error(folder.string() + " holds " + name +
                                     ", which no update wrote: look at it and remove the folder "
                                     "by hand");
        ours.push_back(it->path());
    }
    if (error) throw std::runtime_error("cannot list " + folder.string() + ": " + error.message());
    // COMMIT first: from then on the folder no longer reads as a complete new set.
    std::sort(ours.begin(), ours.end(), [](const fs::path& a, const fs::path& b) {
        return (a.filename() == commitFileName) > (b.filename() == commitFileName);
    });
    for (const fs::path& path : ours)
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            throw std::runtime_error("cannot remove " + path.string() + ": " +
                                     std::strerror(errno));
    if (::rmdir(folder.c_str()) != 0)
        throw std::runtime_error("cannot remove " + folder.string() + ": " + std::strerror(errno));
    pc::flushFolder(drive);
}

// Renames the staged files into place in order and removes what the set no longer has.
void applySteps(const fs::path& drive, const std::vector<Step>& steps) {
    const fs::path folder = staging(drive);
    // Each step can be repeated after an interruption: removing a missing file succeeds, and an
    // install whose staged file is gone passes if the target already has the size and CRC of the
    // step.
    for (const Step& step : steps) {
        const fs::path target = drive / step.name;
        if (!step.install) {
            if (::unlink(target.c_str()) != 0 && errno != ENOENT)
                throw std::runtime_error("cannot remove " + target.string() + ": " +
                                         std::strerror(errno) + unfinishedHint());
            continue;
        }
        const fs::path staged = folder / step.name;
        std::error_code error;
        if (!fs::exists(staged, error)) {
            if (!holds(target, step))
                throw std::runtime_error(target.string() +
                                         " is neither the former file nor the "
                                         "new one, and " +
                                         staged.string() + " is gone");
            continue; // renamed before the interruption
        }
        // Checked right before the rename, so that a damaged staged file stops the run while the
        // file it would replace is still there.
        if (!holds(staged, step))
            throw std::runtime_error(staged.string() + " is damaged (its size or CRC-32 is not "
                                                       "that of COMMIT)");
        if (auto e = pc::renameFlushed(staged, target))
            throw std::runtime_error("cannot install " + target.string() + ": " + e.message() +
                                     unfinishedHint());
    }
    // Reached only when all steps are done, since a failure throws. If the clean-up is interrupted
    // once COMMIT is gone, the folder holds no new file, and finishUnfinishedUpdate just clears it
    // away.
    removeStaging(drive);
}

} // namespace

// O_CLOEXEC keeps the descriptor, and the lock with it, from passing to a program this process
// starts. LOCK_NB makes flock return at once instead of waiting for the holder.
std::optional<DriveLock> DriveLock::take(const fs::path& drive, int operation) {
    const int fd = ::open(drive.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open drive B: " + drive.string() + ": " +
                                 std::strerror(errno));
    if (::flock(fd, operation | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return DriveLock(fd);
}

std::optional<DriveLock> DriveLock::exclusive(const fs::path& drive) {
    return take(drive, LOCK_EX);
}

std::optional<DriveLock> DriveLock::shared(const fs::path& drive) {
    return take(drive, LOCK_SH);
}

// A moved-from lock holds -1 and closes nothing, so the descriptor is closed once; closing it
// releases the lock.
DriveLock::~DriveLock() {
    if (fd_ >= 0) ::close(fd_);
}

// This is also the order of installation, and a file given to installSet under a name not listed
// here is passed over.
const std::vector<std::string>& setFileNames() {
    static const std::vector<std::string> names{"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT",
                                                "WEST",        "MID",          "EAST",
                                                "US",          "AIRPORTS.INF", "NAVDATA.TXT"};
    return names;
}

std::uint32_t crc32Of(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (!bytes.empty()) {
        // zlib takes the length as a uInt, which can be narrower than size_t, so the data goes in
        // pieces of at most 1 GiB: 2.5 GiB make three calls, each continuing the CRC of the one
        // before. Empty input gives 0.
        const uInt chunk = uInt(std::min<std::size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
        bytes.remove_prefix(chunk);
    }
    return std::uint32_t(crc);
}

std::optional<UnfinishedUpdate> findUnfinishedUpdate(const fs::path& drive) {
    std::error_code error;
    if (!fs::is_directory(staging(drive), error)) return std::nullopt;
    UnfinishedUpdate update;
    // Without COMMIT, `installed` stays empty and `waiting` names the staged files that a rollback
    // will throw away.
    if (!fs::exists(staging(drive) / commitFileName, error)) {
        for (const std::string& name : setFileNames())
            if (fs::exists(staging(drive) / name, error)) update.waiting.push_back(name);
        return update;
    }
    update.committed = true;
    // A staged file that is gone counts as installed, since the rename moved it; whether the
    // target really holds it is checked by applySteps. Removals appear in neither list.
    for (const Step& step : readCommit(drive)) {
        if (!step.install) continue;
        (fs::exists(staging(drive) / step.name, error) ? update.waiting : update.installed)
            .push_back(step.name);
    }
    return update;
}

std::optional<std::string> finishUnfinishedUpdate(const fs::path& drive) {
    // The counts in the last message come from this look, taken before applySteps changes the
    // folder: with nine files, three of them still staged, it says 3 of 9.
    auto update = findUnfinishedUpdate(drive);
    if (!update) return std::nullopt;
    if (!update->committed) {
        removeStaging(drive);
        if (update->waiting.empty())
            return std::string("The folder ") + stagingFolderName +
                   " that an update left behind, with no new file in it, was removed.";
        return "An update interrupted before it installed anything was rolled back: drive B: "
               "holds the former set of files.";
    }
    applySteps(drive, readCommit(drive));
    return "An update interrupted while it installed the new files was completed (" +
           std::to_string(update->waiting.size()) + " of " +
           std::to_string(update->waiting.size() + update->installed.size()) +
           " files were still to be installed).";
}

void discardUnfinishedUpdate(const fs::path& drive) {
    std::error_code error;
    // COMMIT is not read here, so one that parseCommit would refuse does not stand in the way.
    if (fs::is_directory(staging(drive), error)) removeStaging(drive);
}

void installSet(const fs::path& drive, const std::map<std::string, std::string>& files,
                const std::vector<std::string>& removed) {
    const fs::path folder = staging(drive);
    std::error_code error;
    // create_directory returns false without an error when the folder is already there, hence the
    // two messages. A leftover folder must be finished or discarded before this call.
    if (!fs::create_directory(folder, error))
        throw std::runtime_error("cannot create " + folder.string() + ": " +
                                 (error ? error.message() : "it exists"));
    // For failures up to the writing of COMMIT. An error in the clean-up is swallowed so that the
    // caller hears the cause that came first.
    auto failAndClean = [&](const std::string& what) {
        try {
            removeStaging(drive);
        } catch (const std::runtime_error&) {
        }
        throw std::runtime_error(what);
    };
    std::vector<Step> steps;
    // Follows the fixed order and not that of the map, which would sort NAVDATA.TXT before US and
    // WEST.
    for (const std::string& name : setFileNames()) {
        auto file = files.find(name);
        if (file == files.end()) continue;
        if (auto e = pc::replaceFileAtomically(folder / name, file->second))
            failAndClean("cannot write " + (folder / name).string() + ": " + e.message());
        // Size and CRC come from the content in memory, so the check in applySteps also notices a
        // staged file that was written wrongly.
        steps.push_back({true, name, file->second.size(), crc32Of(file->second)});
    }
    // Removals come before NAVDATA.TXT, which describes the set and is installed last.
    auto description = std::find_if(steps.begin(), steps.end(),
                                    [](const Step& s) { return s.name == "NAVDATA.TXT"; });
    // insert invalidates the iterator and returns the new element, so one step past it is
    // NAVDATA.TXT again: WEST, NAVDATA.TXT with MID and EAST to remove becomes WEST, remove MID,
    // remove EAST, NAVDATA.TXT. Without NAVDATA.TXT the removals go to the end.
    for (const std::string& name : removed)
        description = std::next(steps.insert(description, Step{false, name, 0, 0}));
    // The turning point: a failure up to here takes the folder away, while one in applySteps
    // leaves it for a later completion.
    if (auto e = pc::replaceFileAtomically(folder / commitFileName, commitText(steps)))
        failAndClean("cannot write " + (folder / commitFileName).string() + ": " + e.message());
    applySteps(drive, steps);
}

} // namespace navdata
