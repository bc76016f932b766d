/*
 * Finds source files by name in a folder, in a zip, or in a zip inside that zip, without regard to
 * letter case. SourceFiles::open builds an index from upper-case names to entries, and the other
 * methods look names up in it. The index holds names, not contents or open archives: read and
 * modified go back to the folder or zip on each call, so the place must stay as it was after open.
 */
#include "source_files.hpp"

#include "pc/letter_case.h"
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace navdata {

namespace fs = std::filesystem;

namespace {

std::string lastPart(const std::string& entry) {
    const std::size_t slash = entry.find_last_of('/');
    return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

bool endsWithZip(const std::string& name) {
    return name.size() > 4 && pc::upperCase(name.substr(name.size() - 4)) == ".ZIP";
}

// The bytes of a regular file; a pipe or device is refused before anything waits on it.
std::string readRegularFile(const fs::path& path) {
    // O_NONBLOCK keeps the opening of a pipe from waiting for a writer. The type is then checked
    // on the open descriptor, so it is that of the very file being read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw std::runtime_error(path.string() + " is not a regular file");
    }
    std::string content;
    // The size just saves reallocations; the loop reads until the end of the file, even if it has
    // grown or shrunk.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal that arrives before any data is no error, so the read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The text is taken before close, which may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            throw std::runtime_error("cannot read " + path.string() + ": " + why);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

struct ZipCloser {
    // zip_discard closes the archive without writing anything back.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

ZipArchive openZip(const fs::path& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        // The text belongs to the error object, so it is copied before zip_error_fini releases it.
        const std::string text = zip_error_strerror(&why);
        zip_error_fini(&why);
        throw std::runtime_error("cannot read the zip file " + path.string() + ": " + text);
    }
    return ZipArchive(archive);
}

// A zip held in memory (a zip inside the zip); its bytes must outlive it.
ZipArchive openZipInMemory(const std::string& bytes, const std::string& label) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller; libzip does not free them.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // An archive that opened owns its source and frees it when closed. After a failure the
        // source still belongs to this function.
        if (source) zip_source_free(source);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot read the zip " + label + ": " + text);
    }
    zip_error_fini(&error);
    return ZipArchive(archive);
}

// Takes the full name of the entry within the archive; label is just for messages. The size must
// be known, since the buffer is made in that size before reading.
std::string readEntry(zip_t* archive, const std::string& name, const std::string& label) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat(archive, name.c_str(), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE))
        throw std::runtime_error("cannot read " + label + ": " + zip_strerror(archive));
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive, name.c_str(), 0),
                                                           zip_fclose);
    if (!file) throw std::runtime_error("cannot read " + label + ": " + zip_strerror(archive));
    std::string content(static_cast<std::size_t>(info.size), '\0');
    std::size_t done = 0;
    // zip_fread may deliver less than asked for, so it is called until the buffer is full. A
    // result of 0 before that means that the entry is shorter than stated. An empty entry skips
    // the loop.
    while (done < content.size()) {
        const zip_int64_t n = zip_fread(file.get(), content.data() + done, content.size() - done);
        if (n <= 0)
            throw std::runtime_error("cannot read " + label + ": " +
                                     (n < 0 ? zip_file_strerror(file.get()) : "it ends early"));
        done += static_cast<std::size_t>(n);
    }
    return content;
}

// Every file entry of a zip by its upper-case last name part; a name held twice maps to "".
std::map<std::string, std::string> entriesOf(zip_t* archive) {
    std::map<std::string, std::string> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        // A name that ends in a slash is a folder entry and has no last part.
        if (!name || !*name || name[std::strlen(name) - 1] == '/') continue;
        auto [it, inserted] = entries.emplace(pc::upperCase(lastPart(name)), name);
        // With a/X.csv and b/x.csv both under X.CSV, neither is preferred: the empty name marks
        // the key as ambiguous, and SourceFiles::read refuses it.
        if (!inserted) it->second.clear();
    }
    return entries;
}

} // namespace

SourceFiles SourceFiles::open(const fs::path& place) {
    SourceFiles files;
    files.place_ = place;
    std::error_code error;
    const fs::file_status status = fs::status(place, error);
    if (fs::is_directory(status)) {
        // The error_code forms do not throw; a failure ends the loop and is reported after it.
        for (fs::directory_iterator it(place, error), end; !error && it != end;
             it.increment(error)) {
            std::error_code ignored;
            if (!it->is_regular_file(ignored)) continue;
            const std::string name = it->path().filename().string();
            auto [entry, inserted] = files.entries_.emplace(pc::upperCase(name), Entry{name, ""});
            // Names that differ just in case share a key. The smallest in byte order wins, so the
            // choice does not depend on the order in which the folder is listed.
            if (!inserted && name < entry->second.path) entry->second.path = name;
        }
        if (error)
            throw std::runtime_error("cannot list " + place.string() + ": " + error.message());
        return files;
    }
    if (!fs::is_regular_file(status))
        throw std::runtime_error(place.string() + (fs::exists(status) ? " is neither a folder "
                                                                        "nor a zip file"
                                                                      : " does not exist"));
    // From here on the path of an Entry is a name within the zip, and inner, if not empty, a name
    // within the zip at that path. In a folder, path is the file name and inner stays empty.
    files.zip_ = true;
    ZipArchive archive = openZip(place);
    std::map<std::string, std::string> outer = entriesOf(archive.get());
    for (const auto& [key, name] : outer)
        files.entries_[key] = Entry{name, ""};
    // A second pass, so that the entries of the outer zip are all known and take precedence over
    // those of inner zips. Among inner zips, the first in the order of their upper-case names
    // wins. Zips inside an inner zip are not opened.
    for (const auto& [key, name] : outer) {
        if (name.empty() || !endsWithZip(name)) continue;
        const std::string bytes = readEntry(archive.get(), name, place.string() + ":" + name);
        // The archive reads from bytes, which is declared before it and so destroyed after it.
        ZipArchive inner = openZipInMemory(bytes, place.string() + ":" + name);
        for (const auto& [innerKey, innerName] : entriesOf(inner.get()))
            if (!files.entries_.count(innerKey))
                files.entries_[innerKey] =
                    innerName.empty() ? Entry{"", ""} : Entry{name, innerName};
    }
    return files;
}

bool SourceFiles::has(std::string_view name) const {
    return entries_.count(pc::upperCase(name)) > 0;
}

void SourceFiles::requireBoth(const std::string& first, const std::string& second,
                              const std::string& kind) const {
    // Neither file suggests the wrong place altogether, which gets its own message; with one of
    // them missing, the loop below names it.
    if (!has(first) && !has(second))
        throw std::runtime_error(place_.string() + " holds neither " + first + " nor " + second +
                                 ": it is no " + kind);
    for (const std::string& name : {first, second})
        if (!has(name))
            throw std::runtime_error(place_.string() + " holds no " + name + " (a " + kind +
                                     " needs " + first + " and " + second + ")");
}

// Names the file for messages, as zip:entry or zip:inner zip:entry. A file that is not there still
// gets the path where it was looked for.
std::string SourceFiles::label(std::string_view name) const {
    auto it = entries_.find(pc::upperCase(name));
    if (it == entries_.end()) return (place_ / std::string(name)).string();
    if (!zip_) return (place_ / it->second.path).string();
    return place_.string() + ":" + it->second.path +
           (it->second.inner.empty() ? "" : ":" + it->second.inner);
}

std::string SourceFiles::read(std::string_view name) const {
    auto it = entries_.find(pc::upperCase(name));
    if (it == entries_.end())
        throw std::runtime_error(place_.string() + " holds no " + std::string(name));
    const Entry& entry = it->second;
    if (!zip_) return readRegularFile(place_ / entry.path);
    // An empty path is the mark for a name held more than once in the same zip.
    if (entry.path.empty())
        throw std::runtime_error(place_.string() + " holds more than one " + std::string(name));
    ZipArchive archive = openZip(place_);
    if (entry.inner.empty()) return readEntry(archive.get(), entry.path, label(name));
    const std::string bytes =
        readEntry(archive.get(), entry.path, place_.string() + ":" + entry.path);
    // Here too bytes must outlive the inner archive; declaring it first ensures that.
    ZipArchive inner = openZipInMemory(bytes, place_.string() + ":" + entry.path);
    return readEntry(inner.get(), entry.inner, label(name));
}

// An empty result means that the file is absent or its time is not known; this is not treated as
// an error.
std::optional<std::chrono::system_clock::time_point>
SourceFiles::modified(std::string_view name) const {
    auto it = entries_.find(pc::upperCase(name));
    if (it == entries_.end()) return std::nullopt;
    if (!zip_) {
        std::error_code error;
        const auto time = fs::last_write_time(place_ / it->second.path, error);
        if (error) return std::nullopt;
        // The file clock may have another epoch and resolution than the system clock, hence both
        // the conversion and the cast.
        return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(time));
    }
    ZipArchive archive = openZip(place_);
    zip_stat_t info;
    zip_stat_init(&info);
    // For a file in an inner zip, path names that inner zip, so the time is the one the outer zip
    // records for it.
    if (zip_stat(archive.get(), it->second.path.c_str(), 0, &info) != 0 ||
        !(info.valid & ZIP_STAT_MTIME))
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(info.mtime);
}

} // namespace navdata
