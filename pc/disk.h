// Files as a PC disk holds them, on the current directory and on drive B: (the folder of the
// supplied data).
//
// Names are bare names matched as the PC matches them: case-insensitively, with the name part
// cut to 8 characters and the extension to 3. A name holding "/", a backslash or a NUL, an empty
// name part, or more than one "." is one the PC refuses: it finds no file and none is created.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace pc {

enum class Drive { current, b };

// The most a small file (an airplane file, DEFAULT.DAT, a route file) may hold: far more than
// any of them needs, and a bound on what a damaged or hostile one costs.
inline constexpr std::size_t smallFileLimit = 64 * 1024;
// The longest line a line reader reads through by default (it keeps only its first bytes); a
// longer one marks the file as damaged, so that no file keeps a reader busy for long.
inline constexpr std::size_t lineLimit = 4 * 1024 * 1024;

// The failure to read a named pipe, a device or anything else that is no regular file.
std::error_code notRegularFileError();

// The name as the PC stores it (8.3 cut, case kept), or nothing for a refused name.
std::optional<std::string> dosName(std::string_view name);

struct DirectoryEntry {
    std::string name; // as listed: upper case 8.3, "NAME.EXT"
    bool isDirectory = false;
    // "NAME    .EXT" followed by six blanks, or by "<DIR> " for a directory: 18 characters.
    std::string listing() const;
};

class Disk {
  public:
    Disk(std::filesystem::path current, std::filesystem::path driveB);

    const std::filesystem::path& folder(Drive drive) const {
        return drive == Drive::current ? current_ : driveB_;
    }

    // The existing entry of that name (file or directory), or nothing.
    std::optional<std::filesystem::path> find(std::string_view name,
                                              Drive drive = Drive::current) const;
    // The current directory's entry, else drive B:'s.
    std::optional<std::filesystem::path> findHereThenB(std::string_view name) const;
    // An existing regular file of that name: the test that never creates anything.
    bool fileExists(std::string_view name, Drive drive = Drive::current) const;
    // Where a file of that name is written: the existing entry, or the new name as formed.
    std::optional<std::filesystem::path> pathForWriting(std::string_view name) const;

    // The whole content of the regular file of that name; nothing when there is none, it is no
    // regular file (a named pipe, a device and a folder count as missing), it cannot be read, or
    // it holds more than limit bytes. The second form says which in error.
    std::optional<std::string> readFile(std::string_view name, Drive drive = Drive::current,
                                        std::size_t limit = smallFileLimit) const;
    std::optional<std::string> readFile(std::string_view name, Drive drive, std::size_t limit,
                                        std::error_code& error) const;
    // Replaces the file's whole content so that at every moment the old or the new content is
    // there complete: a temporary file is written, flushed, and renamed over the old one.
    std::error_code replaceFile(std::string_view name, std::string_view content) const;
    std::error_code removeFile(std::string_view name) const;

    // Entries of the current directory matching a pattern such as "*.APL", in ascending
    // order of their listed names.
    std::vector<DirectoryEntry> list(std::string_view pattern) const;
    std::uintmax_t bytesFree() const;

  private:
    std::filesystem::path current_;
    std::filesystem::path driveB_;
};

// Writes content to path through a flushed temporary file in the same folder and a rename.
// On a failure the temporary file is gone and path holds its former content.
std::error_code replaceFileAtomically(const std::filesystem::path& path, std::string_view content);

// Writes a new file at path the same way, with a rename that never takes the place of an entry
// already there: then the error is file_exists and that entry stays as it was.
std::error_code createFileAtomically(const std::filesystem::path& path, std::string_view content);

// The parts of that replacement, for a writer that does more between them (keeps a backup):
// a new file of a fresh hidden name in folder, written in full, flushed and closed (on a
// failure nothing is left behind; the leftovers of earlier writes that were killed are removed
// first, see pc/temporary_files.h); a rename followed by the flush of the target's folder; the
// flush of a folder's list of names (after the renames it can only be tried).
std::error_code writeFlushedTemporary(const std::filesystem::path& folder, std::string_view content,
                                      std::filesystem::path& written);
std::error_code renameFlushed(const std::filesystem::path& from, const std::filesystem::path& to);
void flushFolder(const std::filesystem::path& folder);

// The parts for a writer whose scratch files have fixed names (the planner's append to
// YOURDATA.DAT): a new file of that name, which must not exist yet and is never created through
// a link, written in full, flushed and closed (on a failure nothing is left behind); a rename
// of several in one folder, which flushFolder makes lasting after the last of them; and the
// removal of an entry itself, never of what a link points to (a missing entry is no failure).
std::error_code writeNewFlushedFile(const std::filesystem::path& path, std::string_view content);
std::error_code renameEntry(const std::filesystem::path& from, const std::filesystem::path& to);
std::error_code removeEntry(const std::filesystem::path& path);

// The readers below open only regular files, and never wait in the opening: a named pipe, a
// device or a folder is a file they cannot open.

// Which file is open: a file replaced under the same name (a data update renames the new one
// over it) is another file, as is one rewritten in place.
struct FileIdentity {
    std::uintmax_t device = 0, inode = 0, size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Fixed-length records read by number (the first record is number 1).
class RecordFile {
  public:
    RecordFile() = default;
    ~RecordFile() { close(); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool open(const std::filesystem::path& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    std::uintmax_t length() const { return length_; }
    const FileIdentity& identity() const { return identity_; }
    // The record, or nothing when it lies outside the file (a partial record counts as absent).
    std::optional<std::string> read(long long number, int recordLength) const;
    // Records first to first + count - 1 in one read, as many of them as the file holds whole;
    // nothing when the first lies outside the file. The bytes stay valid until the next read or
    // the closing.
    std::optional<std::string_view> readRecords(long long first, long long count,
                                                int recordLength) const;

    // What has been read since the opening: the reads, and the bytes of the last one.
    struct ByteSpan {
        std::uintmax_t offset = 0, length = 0;
    };
    std::uintmax_t readsMade() const { return reads_; }
    ByteSpan lastRead() const { return lastRead_; }

  private:
    int fd_ = -1;
    std::uintmax_t length_ = 0;
    FileIdentity identity_;
    mutable std::uintmax_t reads_ = 0;
    mutable ByteSpan lastRead_;
    mutable std::string buffer_; // kept from one read to the next: no new memory per read
};

// A text file read line by line: a line ends at CR LF or at a lone LF, a Ctrl-Z ends the data,
// and a line longer than maxLength keeps its first maxLength bytes. A line that has not ended
// within longestLine bytes ends the reading there: the file is damaged, and neither that line
// nor any after it is read.
class TextLineReader {
  public:
    explicit TextLineReader(std::size_t maxLength = 4096, std::size_t longestLine = lineLimit)
        : maxLength_(maxLength), longestLine_(longestLine) {}
    ~TextLineReader() { close(); }
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    bool open(const std::filesystem::path& path);
    void close();
    std::optional<std::string> next();
    // True once the reading ended at a line longer than longestLine.
    bool damaged() const { return damaged_; }

  private:
    int get();

    int fd_ = -1;
    std::size_t maxLength_;
    std::size_t longestLine_;
    bool damaged_ = false;
    char buffer_[8192];
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

// Every line of a text file by the rules of TextLineReader; nothing when the file cannot be
// opened. A damaged file gives the lines before the damage.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path,
                                                      std::size_t maxLength = 4096);

// A file read as raw bytes in chunks.
class ChunkFile {
  public:
    ChunkFile() = default;
    ~ChunkFile() { close(); }
    ChunkFile(const ChunkFile&) = delete;
    ChunkFile& operator=(const ChunkFile&) = delete;

    bool open(const std::filesystem::path& path);
    void close();
    std::uintmax_t length() const { return length_; }
    // Up to size bytes from the current position; 0 at the end.
    std::size_t read(char* into, std::size_t size);

  private:
    int fd_ = -1;
    std::uintmax_t length_ = 0;
};

} // namespace pc
