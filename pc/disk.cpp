/*
 * Finds files under 8.3 names regardless of case, reads them within bounds, and replaces them so
 * that a reader sees either the former or the new content. Names from callers and from folders
 * both pass through splitName, so they are cut alike before being compared. Reading starts at
 * openRegularFile, which hands the descriptor to its caller to close. Writing runs create, write,
 * flush, rename and folder flush in that order, asking beforeWriteStep ahead of each; an error
 * from it counts as that step failing. The reader classes own their descriptor from open to close,
 * and open first closes a former file.
 */
#include "pc/disk.h"

#include "pc/letter_case.h"
#include "pc/temporary_files.h"
#include "pc/write_steps.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace pc {

namespace fs = std::filesystem;

namespace {

// As splitName returns it, name holds 1 to 8 characters and extension 0 to 3, in the case they
// were given.
struct NameParts {
    std::string name;
    std::string extension;
    bool hasDot = false;
};

// Refusals come before the cut, so a second dot is noticed even beyond the third extension
// character. Example: "LONGFILENAME.TEXT" gives LONGFILE and TEX.
std::optional<NameParts> splitName(std::string_view text) {
    // The explicit length 3 keeps the NUL in the set of refused characters; without it the set
    // would end before the NUL.
    if (text.empty() || text.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return std::nullopt;
    NameParts parts;
    auto dot = text.find('.');
    parts.name = std::string(text.substr(0, dot));
    if (dot != std::string_view::npos) {
        parts.hasDot = true;
        parts.extension = std::string(text.substr(dot + 1));
        if (parts.extension.find('.') != std::string::npos) return std::nullopt;
    }
    if (parts.name.empty()) return std::nullopt;
    if (parts.name.size() > 8) parts.name.resize(8);
    if (parts.extension.size() > 3) parts.extension.resize(3);
    return parts;
}

// An empty extension drops the dot, so "DATA." and "DATA" form the same name.
std::string joinName(const NameParts& parts) {
    return parts.extension.empty() ? parts.name : parts.name + "." + parts.extension;
}

// A '*' tries every split of the text, the empty one included, and '?' takes exactly one
// character. Example: "A*" against "ABC" matches A, then lets '*' take nothing, B, and finally BC,
// which leaves both sides empty. The recursion stays shallow because splitName has cut both sides.
bool wildcardMatch(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (wildcardMatch(pattern.substr(1), text.substr(i))) return true;
        return false;
    }
    if (text.empty()) return false;
    if (pattern.front() != '?' && pattern.front() != text.front()) return false;
    return wildcardMatch(pattern.substr(1), text.substr(1));
}

// Must be called before any cleanup, since close and unlink may overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

class NotRegularFileCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "pc.disk"; }
    std::string message(int) const override { return "Not a regular file"; }
};

// A regular file opened for reading, and its length; -1 (length untouched, the reason in
// error) for one that does not open or is no regular file. The opening never waits: a named
// pipe with no writer would hold a blocking open for good, and a device would open only to be
// read without end.
int openRegularFile(const fs::path& path, std::uintmax_t& length, std::error_code& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = lastError();
        return -1;
    }
    struct stat info {};
    // Checking the open descriptor, not the path, ensures that the file examined is the one later
    // read. info starts zeroed, so a failed fstat is reported as no regular file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                      : notRegularFileError();
        ::close(fd);
        return -1;
    }
    // Non-blocking mode served only the opening; the reads that follow are ordinary blocking ones.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    length = static_cast<std::uintmax_t>(info.st_size);
    return fd;
}

int openRegularFile(const fs::path& path, std::uintmax_t& length) {
    std::error_code ignored;
    return openRegularFile(path, length, ignored);
}

} // namespace

std::error_code notRegularFileError() {
    // An error_code refers to its category by address and compares it that way, so there must be
    // one object that outlives every code. The value 1 is used because 0 would mean success.
    static const NotRegularFileCategory category;
    return {1, category};
}

std::optional<std::string> dosName(std::string_view name) {
    auto parts = splitName(name);
    if (!parts) return std::nullopt;
    return joinName(*parts);
}

// Both parts are padded with blanks to fixed columns, and the dot stays even without an extension.
// Example: "NOTES.TXT" becomes "NOTES", three blanks, ".TXT" and six blanks.
std::string DirectoryEntry::listing() const {
    auto dot = name.find('.');
    std::string base = name.substr(0, dot);
    std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    base.resize(8, ' ');
    extension.resize(3, ' ');
    return base + "." + extension + (isDirectory ? "<DIR> " : "      ");
}

Disk::Disk(fs::path current, fs::path driveB)
    : current_(std::move(current)), driveB_(std::move(driveB)) {}

std::optional<fs::path> Disk::find(std::string_view name, Drive drive) const {
    auto wanted = dosName(name);
    if (!wanted) return std::nullopt;
    const fs::path& folder = this->folder(drive);
    std::string key = pc::upperCase(*wanted);
    std::error_code ec;
    fs::path exact = folder / *wanted;
    // An entry spelled exactly like the cut name wins without a scan. Links are not followed here,
    // so a link whose target is missing still counts as an entry.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    std::optional<fs::path> found;
    // The scan compares every entry in cut, upper-case form, so a longer name on the host is found
    // under its 8.3 form. Entries that splitName refuses, such as hidden files with their empty
    // name part, are passed over. An iteration error ends the scan with whatever was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        auto entryName = it->path().filename().string();
        auto entryDos = dosName(entryName);
        if (!entryDos || pc::upperCase(*entryDos) != key) continue;
        // Of several entries the PC would see as one, the one that sorts first wins.
        if (!found || entryName < found->filename().string()) found = it->path();
    }
    return found;
}

std::optional<fs::path> Disk::findHereThenB(std::string_view name) const {
    if (auto here = find(name, Drive::current)) return here;
    return find(name, Drive::b);
}

bool Disk::fileExists(std::string_view name, Drive drive) const {
    auto path = find(name, drive);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::optional<fs::path> Disk::pathForWriting(std::string_view name) const {
    // An existing entry keeps its own spelling, so writing "data.txt" over DATA.TXT does not
    // create a second file that differs only in case.
    if (auto existing = find(name)) return existing;
    auto formed = dosName(name);
    if (!formed) return std::nullopt;
    return current_ / *formed;
}

std::optional<std::string> Disk::readFile(std::string_view name, Drive drive,
                                          std::size_t limit) const {
    std::error_code ignored;
    return readFile(name, drive, limit, ignored);
}

std::optional<std::string> Disk::readFile(std::string_view name, Drive drive, std::size_t limit,
                                          std::error_code& error) const {
    // Set in advance for the return on a name that find refuses or does not find; later failures
    // overwrite it.
    error = std::make_error_code(std::errc::no_such_file_or_directory);
    auto path = find(name, drive);
    if (!path) return std::nullopt;
    std::uintmax_t length = 0;
    int fd = openRegularFile(*path, length, error);
    if (fd < 0) return std::nullopt;
    if (length > limit) {
        ::close(fd);
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    // A file that grows while it is read is still cut off one byte beyond the limit.
    while (content.size() <= limit) {
        // Asking for one byte more than the room left is what reveals an oversized file. Example:
        // with limit 100 the first read asks for 101 bytes, and receiving them all ends the loop
        // with size 101. The addition cannot overflow, because it is made only when room is below
        // the buffer size.
        std::size_t room = limit - content.size();
        std::size_t wanted = room >= sizeof buffer ? sizeof buffer : room + 1;
        ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = lastError();
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (content.size() > limit) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    error.clear();
    return content;
}

void flushFolder(const fs::path& folder) {
    // Announced like every step, but a failure changes nothing: the renames are done, and the
    // files read as their new content; only a power failure could still take the new names.
    if (beforeWriteStep(WriteStep::folderFlush)) return;
    // A path that is a bare file name has an empty parent, which stands for the current directory.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

namespace {

// The write and flush steps of a file just created on fd at path: all of the content written,
// flushed to the disk, the file closed. On a failure the file is removed.
std::error_code fillNewFile(int fd, const fs::path& path, std::string_view content) {
    // For failures while fd is still open: the caller's error is evaluated before the call, so
    // closing and unlinking here cannot change it.
    auto fail = [&](std::error_code ec) {
        ::close(fd);
        ::unlink(path.c_str());
        return ec;
    };
    if (auto ec = beforeWriteStep(WriteStep::write)) return fail(ec);
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        // An interrupted write is repeated, and a short one continues from where it stopped. A
        // write of 0 bytes is turned into an error below, since repeating it could loop forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            return fail(n < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device));
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (auto ec = beforeWriteStep(WriteStep::flush)) return fail(ec);
    // The content must reach the disk before any rename; otherwise a power failure could leave the
    // new name on incomplete data.
    if (::fsync(fd) != 0) return fail(lastError());
    // This failure does not go through fail, which would close the descriptor a second time; by
    // then the number could belong to another file.
    if (::close(fd) != 0) {
        auto ec = lastError();
        ::unlink(path.c_str());
        return ec;
    }
    return {};
}

} // namespace

std::error_code writeFlushedTemporary(const fs::path& folder, std::string_view content,
                                      fs::path& written) {
    if (auto ec = beforeWriteStep(WriteStep::create)) return ec;
    removeLeftoverTemporaries(folder);
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems.
    std::string pattern =
        ((folder.empty() ? fs::path(".") : folder) / temporaryNamePattern()).string();
    // mkstemp writes the chosen name into its argument, so it needs a writable, NUL-terminated
    // copy.
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return lastError();
    // mkstemp makes the file readable by its owner only; the file it replaces was not.
    if (::fchmod(fd, 0644) != 0) {
        auto ec = lastError();
        ::close(fd);
        ::unlink(temp.data());
        return ec;
    }
    if (auto ec = fillNewFile(fd, temp.data(), content)) return ec;
    // Set only once the file is complete and closed; after a failure the caller has nothing to
    // rename or remove.
    written = temp.data();
    return {};
}

std::error_code writeNewFlushedFile(const fs::path& path, std::string_view content) {
    if (auto ec = beforeWriteStep(WriteStep::create)) return ec;
    // O_EXCL makes the opening fail on any existing entry, even a dangling link. That entry is
    // left alone, because fillNewFile, which removes the file on failure, is not reached.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return lastError();
    return fillNewFile(fd, path, content);
}

std::error_code renameEntry(const fs::path& from, const fs::path& to) {
    if (auto ec = beforeWriteStep(WriteStep::rename)) return ec;
    if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
    return {};
}

// An error means that the rename did not take place; a failed folder flush is not reported.
// Callers rely on this when they remove the source after an error.
std::error_code renameFlushed(const fs::path& from, const fs::path& to) {
    if (auto ec = renameEntry(from, to)) return ec;
    flushFolder(to.parent_path());
    return {};
}

std::error_code removeEntry(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return lastError();
    return {};
}

std::error_code replaceFileAtomically(const fs::path& path, std::string_view content) {
    fs::path written;
    if (auto ec = writeFlushedTemporary(path.parent_path(), content, written)) return ec;
    if (auto ec = renameFlushed(written, path)) {
        ::unlink(written.c_str());
        return ec;
    }
    return {};
}

std::error_code createFileAtomically(const fs::path& path, std::string_view content) {
    fs::path written;
    if (auto ec = writeFlushedTemporary(path.parent_path(), content, written)) return ec;
    auto fail = [&](std::error_code ec) {
        ::unlink(written.c_str());
        return ec;
    };
    if (auto ec = beforeWriteStep(WriteStep::rename)) return fail(ec);
    // RENAME_NOREPLACE makes the check for an existing entry and the rename one step, so an entry
    // created in between by another process is not overwritten.
    if (::renameat2(AT_FDCWD, written.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return fail(lastError());
        // A file system without the exclusive rename: a link fails on an entry there just as
        // well; the temporary name then goes.
        if (::link(written.c_str(), path.c_str()) != 0) return fail(lastError());
        ::unlink(written.c_str());
    }
    flushFolder(path.parent_path());
    return {};
}

std::error_code Disk::replaceFile(std::string_view name, std::string_view content) const {
    auto path = pathForWriting(name);
    if (!path) return std::make_error_code(std::errc::invalid_argument);
    std::error_code ec;
    // Refused before anything is written; otherwise the rename onto a directory would fail only
    // after a whole temporary file had been made.
    if (fs::is_directory(fs::symlink_status(*path, ec)))
        return std::make_error_code(std::errc::is_a_directory);
    return replaceFileAtomically(*path, content);
}

std::error_code Disk::removeFile(std::string_view name) const {
    auto path = find(name);
    if (!path) return std::make_error_code(std::errc::no_such_file_or_directory);
    // Unlike removeEntry, this reports a missing file as an error. unlink does not remove
    // directories, so a name that belongs to one fails here.
    if (::unlink(path->c_str()) != 0) return lastError();
    return {};
}

std::vector<DirectoryEntry> Disk::list(std::string_view pattern) const {
    auto wanted = splitName(pattern);
    std::vector<DirectoryEntry> entries;
    // A refused pattern lists nothing. Name and extension are matched separately, and an empty
    // extension pattern matches only an empty extension, so "*" lists just the entries without
    // one.
    if (!wanted) return entries;
    std::string namePattern = pc::upperCase(wanted->name);
    std::string extensionPattern = pc::upperCase(wanted->extension);
    std::error_code ec;
    for (fs::directory_iterator it(current_, ec), end; !ec && it != end; it.increment(ec)) {
        auto parts = splitName(it->path().filename().string());
        if (!parts) continue;
        std::string name = pc::upperCase(parts->name);
        std::string extension = pc::upperCase(parts->extension);
        if (!wildcardMatch(namePattern, name) || !wildcardMatch(extensionPattern, extension))
            continue;
        std::error_code statError;
        // An entry whose type cannot be read is listed as a file.
        bool directory = it->is_directory(statError);
        entries.push_back({extension.empty() ? name : name + "." + extension, directory});
    }
    // Comparing the padded form puts a shorter name before its continuations. Example: A.X comes
    // before A-B.X, since a blank sorts before '-', whereas the bare names would sort the other
    // way round.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.listing() < b.listing(); });
    return entries;
}

// Counts the blocks available to ordinary users, and widens before multiplying so that large disks
// do not overflow. A result of 0 can also mean that the query failed.
std::uintmax_t Disk::bytesFree() const {
    struct statvfs info {};
    if (::statvfs(current_.c_str(), &info) != 0) return 0;
    return static_cast<std::uintmax_t>(info.f_bavail) * info.f_frsize;
}

bool RecordFile::open(const fs::path& path) {
    close();
    fd_ = openRegularFile(path, length_);
    // The identity comes from the open descriptor, so it describes this file even if the path is
    // renamed over meanwhile. If fstat fails, it keeps the empty value set by close.
    struct stat info {};
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0)
        identity_ = {static_cast<std::uintmax_t>(info.st_dev),
                     static_cast<std::uintmax_t>(info.st_ino), length_,
                     static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL +
                         info.st_mtim.tv_nsec};
    return fd_ >= 0;
}

// May be called repeatedly. It releases the buffer, which ends the life of any view that
// readRecords returned.
void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    length_ = 0;
    identity_ = {};
    reads_ = 0;
    lastRead_ = {};
    buffer_ = {};
}

std::optional<std::string> RecordFile::read(long long number, int recordLength) const {
    auto record = readRecords(number, 1, recordLength);
    if (!record) return std::nullopt;
    // Copied out of the shared buffer, so the result survives later reads.
    return std::string(*record);
}

std::optional<std::string_view> RecordFile::readRecords(long long first, long long count,
                                                        int recordLength) const {
    if (fd_ < 0 || first < 1 || count < 1 || recordLength <= 0) return std::nullopt;
    // Compared as counts of whole records, so that no record number overflows the offset.
    const auto size = static_cast<std::uintmax_t>(recordLength);
    // Dividing first leaves out a partial record at the end. Example: 250 bytes in records of 100
    // hold 2 whole ones; first 2 and count 5 give index 1, one record, offset 100 and 100 bytes,
    // while first 3 gives nothing.
    const auto wholeRecords = length_ / size;
    const auto firstIndex = static_cast<std::uintmax_t>(first - 1);
    if (firstIndex >= wholeRecords) return std::nullopt;
    const auto records = std::min(static_cast<std::uintmax_t>(count), wholeRecords - firstIndex);
    const std::uintmax_t offset = firstIndex * size;
    const auto wanted = static_cast<std::size_t>(records * size);
    if (buffer_.size() < wanted) buffer_.resize(wanted);
    // Counted before reading, so failed reads count too, and lastRead_ holds the span asked for,
    // not the bytes received.
    ++reads_;
    lastRead_ = {offset, wanted};
    std::size_t got = 0;
    while (got < wanted) {
        ssize_t n =
            ::pread(fd_, buffer_.data() + got, wanted - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        // An error and the end of the file are treated alike: whole records already received are
        // still returned.
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    // A file cut short since its opening gives the whole records that were there.
    got = got / size * size;
    if (got == 0) return std::nullopt;
    return std::string_view(buffer_.data(), got);
}

bool TextLineReader::open(const fs::path& path) {
    close();
    std::uintmax_t length = 0;
    fd_ = openRegularFile(path, length);
    ended_ = fd_ < 0;
    // Cleared here and not in close, so damaged can still be asked after the file is closed.
    damaged_ = false;
    return fd_ >= 0;
}

void TextLineReader::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Emptying the buffer keeps bytes of this file from being served as the start of the next one.
    size_ = pos_ = 0;
    ended_ = true;
}

// Gives the next byte as 0 to 255, or -1 both at the end and on a read error. The unsigned
// conversion keeps byte 255 distinct from -1.
int TextLineReader::get() {
    if (pos_ == size_) {
        ssize_t n;
        do
            n = ::read(fd_, buffer_, sizeof buffer_);
        while (n < 0 && errno == EINTR);
        if (n <= 0) return -1;
        size_ = static_cast<std::size_t>(n);
        pos_ = 0;
    }
    return static_cast<unsigned char>(buffer_[pos_++]);
}

std::optional<std::string> TextLineReader::next() {
    if (ended_ || fd_ < 0) return std::nullopt;
    std::string line;
    // Tells a last line without a line end from no line at all. Example: "A", CR, LF, "B" gives
    // "A", "B", then nothing.
    bool any = false;
    std::size_t length = 0; // the bytes of the line so far, kept or not
    for (;;) {
        int ch = get();
        if (ch < 0 || ch == 26) {
            ended_ = true;
            if (!any) return std::nullopt;
            break;
        }
        any = true;
        if (ch == '\n') {
            // The line may hold one byte more than maxLength_, which shows whether a CR really
            // stood right before the LF. Example: with maxLength_ 3, "AB" CR LF gives "AB", while
            // "AB" CR "X" LF keeps the CR as data and is cut to "AB" CR.
            if (!line.empty() && line.back() == '\r' && line.size() <= maxLength_) line.pop_back();
            break;
        }
        // The CR of a CR LF just past the bound still belongs to the line end.
        if (++length > longestLine_ && !(length - 1 == longestLine_ && ch == '\r')) {
            // With longestLine_ 10, an eleventh byte is accepted only if it is a CR, and a twelfth
            // only if it is the LF. Setting ended_ as well makes every later call return nothing
            // until another open.
            ended_ = damaged_ = true;
            return std::nullopt;
        }
        if (line.size() <= maxLength_) line += static_cast<char>(ch);
    }
    if (line.size() > maxLength_) line.resize(maxLength_);
    return line;
}

std::optional<std::vector<std::string>> readTextLines(const fs::path& path, std::size_t maxLength) {
    TextLineReader reader(maxLength);
    if (!reader.open(path)) return std::nullopt;
    // An empty file gives an empty list, which differs from the missing value for a file that does
    // not open.
    std::vector<std::string> lines;
    while (auto line = reader.next())
        lines.push_back(std::move(*line));
    return lines;
}

bool ChunkFile::open(const fs::path& path) {
    close();
    fd_ = openRegularFile(path, length_);
    return fd_ >= 0;
}

void ChunkFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    length_ = 0;
}

// Repeats short reads until size bytes are there, so a smaller result means the end of the file or
// a read error. The caller's buffer must have room for size bytes.
std::size_t ChunkFile::read(char* into, std::size_t size) {
    if (fd_ < 0) return 0;
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = ::read(fd_, into + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

} // namespace pc
