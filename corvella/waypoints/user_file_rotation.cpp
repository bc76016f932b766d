/*
 * Adds entries to the user's file by building a complete new file beside it and renaming that into
 * place. addToUserFile works under a lock: it reads the old content, writes old and new lines to
 * COPY, saves the old content as YOURDATA.OLD, and only then lets COPY replace YOURDATA.DAT. This
 * order keeps the data file at its old content if an earlier step fails.
 */
#include "corvella/waypoints/user_file_rotation.h"

#include <optional>

#include "corvella/waypoints/user_data_file.h"
#include "formats/user_file.h"
#include "pc/blanks.h"
#include "pc/file_lock.h"

namespace corvella {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view copyName = "COPY";
constexpr std::string_view oldName = "YOURDATA.OLD";
constexpr std::string_view spareName = "YOURDATA.000";
constexpr char endOfData = '\x1a';
// The append copies YOURDATA.DAT whole; a larger file is refused, so that memory stays bounded.
constexpr std::size_t userFileLimit = 128 * 1024 * 1024;

// Leaves no COPY behind a failed step.
std::error_code giveUp(const fs::path& copy, std::error_code ec) {
    // The outcome of the removal is ignored, so the caller gets the error that stopped the work.
    pc::removeEntry(copy);
    return ec;
}

} // namespace

std::string appendedUserFileLine(const UserWaypointEntry& entry) {
    std::string written(pc::withoutLeadingBlanks(entry.variation));
    // " +12" is written as "12", while "-5" keeps its sign.
    if (!written.empty() && written[0] == '+') written.erase(0, 1);
    const std::string& variation = written;
    std::string line;
    for (const std::string* field : {&entry.identifier, &entry.latitude, &entry.longitude,
                                     &variation, &entry.frequency, &entry.elevation}) {
        // The test holds even for an empty identifier, as the first field leaves at least its two
        // quotes in the line.
        if (!line.empty()) line += ',';
        line += '"' + *field + '"';
    }
    return line;
}

std::string userFileWithEntries(std::string_view oldContent,
                                const std::vector<UserWaypointEntry>& entries) {
    // Old content counts only up to the first Ctrl-Z; new lines put after that mark would lie
    // beyond the end of the data.
    std::string_view data = oldContent.substr(0, oldContent.find(endOfData));
    std::string content;
    content.reserve(data.size() + entries.size() * 50);
    while (!data.empty()) {
        std::size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        content.append(line).append("\r\n");
        // Without a further LF the rest is used up and the loop ends. So "a\nb\r\nc" comes out as
        // three lines, each ending in CR LF.
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    }
    for (const UserWaypointEntry& entry : entries)
        content.append(appendedUserFileLine(entry)).append("\r\n");
    return content;
}

std::error_code addToUserFile(const pc::Disk& disk, const std::vector<UserWaypointEntry>& entries) {
    const fs::path folder = disk.folder(pc::Drive::current);
    std::error_code lockError;
    // Taken before the read and kept until the function returns: otherwise two programs could
    // start from the same old content, and the second rename would lose the first one's entries.
    const std::optional<pc::FileLock> lock = pc::FileLock::take(
        *disk.pathForWriting(formats::userFileLockName), formats::userFileLockWait, lockError);
    if (!lock) return lockError;
    std::optional<fs::path> oldData = disk.find(userFileName);
    std::string oldContent;
    if (oldData) {
        std::error_code readError;
        std::optional<std::string> read =
            disk.readFile(userFileName, pc::Drive::current, userFileLimit, readError);
        // An existing file that cannot be read must end the work here; taken as empty, it would be
        // replaced by the new entries alone.
        if (!read) return readError;
        oldContent = std::move(*read);
    }
    const fs::path copy = folder / copyName;
    if (auto existing = disk.find(copyName))
        if (auto ec = pc::removeEntry(*existing)) return ec;
    if (auto ec = pc::writeNewFlushedFile(copy, userFileWithEntries(oldContent, entries)))
        return ec;

    const fs::path oldBackup = *disk.pathForWriting(oldName);
    if (oldData) {
        // The previous file is kept by a flushed copy that replaces YOURDATA.OLD in one rename,
        // so YOURDATA.DAT itself is only ever replaced, never moved away.
        const fs::path spare = folder / spareName;
        // One error code runs through the three steps, so each is skipped once an earlier one has
        // failed, and a single branch clears both the spare and COPY.
        std::error_code ec;
        if (auto existing = disk.find(spareName)) ec = pc::removeEntry(*existing);
        if (!ec) ec = pc::writeNewFlushedFile(spare, oldContent);
        if (!ec) ec = pc::renameEntry(spare, oldBackup);
        if (ec) {
            pc::removeEntry(spare);
            return giveUp(copy, ec);
        }
    } else if (!disk.find(oldName)) {
        // With no file to keep, a spare backup left from before becomes YOURDATA.OLD.
        if (auto spare = disk.find(spareName))
            if (auto ec = pc::renameEntry(*spare, oldBackup)) return giveUp(copy, ec);
    }
    const fs::path newData = oldData ? *oldData : folder / userFileName;
    // The new content takes effect with this rename; nothing after it is reported as a failure.
    if (auto ec = pc::renameEntry(copy, newData)) return giveUp(copy, ec);
    // A spare can still be here when there was no YOURDATA.DAT to keep but a YOURDATA.OLD already
    // existed.
    if (auto spare = disk.find(spareName)) pc::removeEntry(*spare);
    // One flush of the folder makes all the renames above lasting.
    pc::flushFolder(folder);
    return {};
}

} // namespace corvella
