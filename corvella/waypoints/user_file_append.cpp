#include "corvella/waypoints/user_file_append.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <unistd.h>

#include "corvella/waypoints/user_data_file.h"
#include "pc/disk.h"
#include "pc/write_steps.h"

namespace corvella {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view copyName = "COPY";
constexpr std::string_view oldName = "YOURDATA.OLD";
constexpr std::string_view spareName = "YOURDATA.000";
constexpr char endOfData = '\x1a';
// The append copies YOURDATA.DAT whole; a larger file is refused, so that memory stays bounded.
constexpr std::size_t userFileLimit = 128 * 1024 * 1024;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Removes the entry itself, never what a link points to. A missing entry is no failure.
std::error_code removeEntry(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return lastError();
    return {};
}

// Creates a file that did not exist (so never through a link), writes it whole and flushes it
// to the disk. A failure removes what was created.
std::error_code writeNewFile(const fs::path& path, std::string_view content) {
    if (auto ec = pc::beforeWriteStep(pc::WriteStep::create)) return ec;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return lastError();
    std::error_code failure = pc::beforeWriteStep(pc::WriteStep::write);
    for (std::size_t written = 0; written < content.size() && !failure;) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            failure = lastError();
        else if (n == 0)
            failure = std::make_error_code(std::errc::no_space_on_device);
        else
            written += static_cast<std::size_t>(n);
    }
    if (!failure) failure = pc::beforeWriteStep(pc::WriteStep::flush);
    if (!failure && ::fsync(fd) != 0) failure = lastError();
    if (::close(fd) != 0 && !failure) failure = lastError();
    if (failure) ::unlink(path.c_str());
    return failure;
}

std::error_code renameEntry(const fs::path& from, const fs::path& to) {
    if (auto ec = pc::beforeWriteStep(pc::WriteStep::rename)) return ec;
    if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
    return {};
}

struct Failure {
    std::error_code error;
};

// The steps of the append over the files of the current directory; each step either succeeds
// or leaves YOURDATA.DAT as it was.
class UserFileRotation {
  public:
    explicit UserFileRotation(const pc::Disk& disk) : disk_(disk) {}

    std::optional<Failure> run(const std::vector<UserWaypointEntry>& entries) {
        const fs::path folder = disk_.folder(pc::Drive::current);
        std::optional<fs::path> oldData = disk_.find(userFileName);
        std::string oldContent;
        if (oldData) {
            std::error_code readError;
            std::optional<std::string> read =
                disk_.readFile(userFileName, pc::Drive::current, userFileLimit, readError);
            if (!read) return Failure{readError};
            oldContent = std::move(*read);
        }
        const fs::path copy = folder / copyName;
        if (auto existing = disk_.find(copyName))
            if (auto ec = removeEntry(*existing)) return Failure{ec};
        if (auto ec = writeNewFile(copy, userFileWithEntries(oldContent, entries)))
            return Failure{ec};

        const fs::path oldBackup = *disk_.pathForWriting(oldName);
        if (oldData) {
            // The previous file is kept by a flushed copy that replaces YOURDATA.OLD in one
            // rename, so YOURDATA.DAT itself is only ever replaced, never moved away.
            const fs::path spare = folder / spareName;
            std::error_code ec;
            if (auto existing = disk_.find(spareName)) ec = removeEntry(*existing);
            if (!ec) ec = writeNewFile(spare, oldContent);
            if (!ec) ec = renameEntry(spare, oldBackup);
            if (ec) {
                ::unlink(spare.c_str());
                return giveUp(copy, ec);
            }
        } else if (!disk_.find(oldName)) {
            // With no file to keep, a spare backup left from before becomes YOURDATA.OLD.
            if (auto spare = disk_.find(spareName))
                if (auto ec = renameEntry(*spare, oldBackup)) return giveUp(copy, ec);
        }
        const fs::path newData = oldData ? *oldData : folder / userFileName;
        if (auto ec = renameEntry(copy, newData)) return giveUp(copy, ec);
        if (auto spare = disk_.find(spareName)) ::unlink(spare->c_str());
        pc::flushFolder(folder);
        return std::nullopt;
    }

  private:
    static Failure giveUp(const fs::path& copy, std::error_code ec) {
        ::unlink(copy.c_str());
        return Failure{ec};
    }

    const pc::Disk& disk_;
};

void tellFailure(pc::Console& console, const std::error_code& error) {
    std::string line =
        "Waypoints NOT added, YOURDATA.DAT unchanged (" + error.message() + ")--any key";
    console.locate(4, 1);
    console.printGlyphs(line.substr(0, 79));
    console.waitAnyKey();
}

} // namespace

std::string appendedUserFileLine(const UserWaypointEntry& entry) {
    std::string written = entry.variation;
    written.erase(0, written.find_first_not_of(' '));
    if (!written.empty() && written[0] == '+') written.erase(0, 1);
    const std::string& variation = written;
    std::string line;
    for (const std::string* field : {&entry.identifier, &entry.latitude, &entry.longitude,
                                     &variation, &entry.frequency, &entry.elevation}) {
        if (!line.empty()) line += ',';
        line += '"' + *field + '"';
    }
    return line;
}

std::string userFileWithEntries(std::string_view oldContent,
                                const std::vector<UserWaypointEntry>& entries) {
    std::string_view data = oldContent.substr(0, oldContent.find(endOfData));
    std::string content;
    content.reserve(data.size() + entries.size() * 50);
    while (!data.empty()) {
        std::size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        content.append(line).append("\r\n");
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    }
    for (const UserWaypointEntry& entry : entries)
        content.append(appendedUserFileLine(entry)).append("\r\n");
    return content;
}

bool appendPendingToUserFile(pc::Machine& machine, ProgramState& state) {
    pc::Console& console = machine.console;
    console.clear();
    console.lineEnd();
    console.print("Adding waypoint data to YOURDATA.DAT--please wait");
    state.waypointLookup.closeAirportFile();
    if (std::optional<Failure> failure =
            UserFileRotation(machine.disk).run(state.pendingUserWaypoints.entries)) {
        tellFailure(console, failure->error);
        return false;
    }
    state.pendingUserWaypoints.clear();
    return true;
}

} // namespace corvella
