/*
 * Reads YOURDATA.DAT into an entry list and writes it back as a whole. Writing goes under the
 * writers' lock through a flushed temporary file, then the backup, then a rename over the file, so
 * that a failure before the rename leaves the former file in place.
 */
#include "wptedit/yourdata_file.h"

#include <cstdio>

#include "formats/user_file.h"
#include "pc/file_lock.h"

namespace wptedit {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::size_t endOfDataBytes = 16;

} // namespace

std::optional<EntryList> readEntryList(const fs::path& path,
                                       const std::function<void(std::size_t)>& progress) {
    // Lines are read whole, however long, so that those beyond the entries, and those the
    // entries do not stand for, can be written back unchanged.
    pc::TextLineReader reader(std::string::npos, std::string::npos);
    if (!reader.open(path)) return std::nullopt;
    EntryList list;
    while (auto line = reader.next()) {
        if (list.full()) {
            list.linesBeyondEntries.push_back(std::move(*line));
            continue;
        }
        // The progress call gets the number of the entry about to be read, counted from 1.
        if (progress) progress(list.count() + 1);
        list.entries.push_back(readEntry(*line));
    }
    return list;
}

std::string encodeEntryList(const EntryList& list) {
    std::string content;
    for (const Entry& entry : list.entries)
        content.append(fileLine(entry)).append(lineEnd);
    for (const std::string& line : list.linesBeyondEntries)
        content.append(line).append(lineEnd);
    content.append(endOfDataBytes, '\x1a');
    return content;
}

std::error_code writeEntryList(const pc::Disk& disk, const EntryList& list) {
    std::error_code lockError;
    // Held in a local until the function returns, so the final rename is covered too.
    const std::optional<pc::FileLock> lock = pc::FileLock::take(
        *disk.pathForWriting(formats::userFileLockName), formats::userFileLockWait, lockError);
    if (!lock) return lockError;
    auto current = disk.find(userFileName);
    if (!current) return std::make_error_code(std::errc::no_such_file_or_directory);
    const fs::path& folder = disk.folder(pc::Drive::current);

    fs::path written;
    if (auto error = pc::writeFlushedTemporary(folder, encodeEntryList(list), written))
        return error;
    // Once the temporary file exists, each error return goes through here so that it is not left
    // behind.
    auto fail = [&](std::error_code error) {
        std::remove(written.c_str());
        return error;
    };

    // The backup is a copy of the content; YOURDATA.DAT itself is not moved and keeps its name
    // until the rename replaces it.
    auto former = disk.readFile(userFileName, pc::Drive::current, std::string::npos);
    if (!former) return fail(std::make_error_code(std::errc::io_error));
    if (auto error = disk.replaceFile(backupFileName, *former)) return fail(error);

    if (auto error = pc::renameFlushed(written, *current)) return fail(error);
    return {};
}

} // namespace wptedit
