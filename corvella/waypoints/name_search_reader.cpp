/*
 * Streams a file through one fixed buffer and hands lines holding the search text to a callback.
 * The text must be set and the file opened before scanNextChunk is called, again and again while
 * it returns more; bytesRead_ and carried_ keep the state between calls. In a chunk, the first
 * line end completes the carried text, the whole lines after it are searched together, and the
 * unfinished rest is carried on.
 */
#include "corvella/waypoints/name_search_reader.h"

#include <algorithm>
#include <cstring>

namespace corvella {

namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

// The first CR LF at or after from, below end.
std::size_t findCrLf(const char* bytes, std::size_t from, std::size_t end) {
    while (from + 1 < end) {
        // The range stops one byte short of end, so the byte after a found CR can be read; a CR in
        // the last place is not reported.
        const void* cr = std::memchr(bytes + from, '\r', end - from - 1);
        if (cr == nullptr) return none;
        std::size_t at = static_cast<std::size_t>(static_cast<const char*>(cr) - bytes);
        if (bytes[at + 1] == '\n') return at;
        from = at + 1;
    }
    return none;
}

// The last CR LF that starts at or after from and ends by end.
std::size_t findLastCrLf(const char* bytes, std::size_t from, std::size_t end) {
    while (end > from + 1) {
        const void* lf = ::memrchr(bytes + from + 1, '\n', end - from - 1);
        if (lf == nullptr) return none;
        std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes);
        if (bytes[at - 1] == '\r') return at - 1;
        end = at;
    }
    return none;
}

} // namespace

NameSearchReader::NameSearchReader() : chunk_(formats::nameSearchChunkSize) {}

bool NameSearchReader::open(const std::filesystem::path& path) {
    bytesRead_ = 0;
    carried_.clear();
    return file_.open(path);
}

bool NameSearchReader::lineMatches(std::string_view line) const {
    line = line.substr(0, formats::nameSearchChunkSize);
    return ::memmem(line.data(), line.size(), searchText_.data(), searchText_.size()) != nullptr;
}

// A line with no CR LF in a whole chunk keeps growing only up to the length of one chunk.
void NameSearchReader::carry(std::string_view tail) {
    // The min keeps the unsigned subtraction from wrapping; once carried_ is as long as a chunk,
    // room is 0 and further text is dropped.
    std::size_t room =
        formats::nameSearchChunkSize - std::min(carried_.size(), formats::nameSearchChunkSize);
    carried_.append(tail.substr(0, room));
}

ChunkEnd NameSearchReader::scanNextChunk(const MatchHandler& onMatch) {
    const std::uintmax_t remainingBefore = file_.length() - bytesRead_;
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<std::uintmax_t>(remainingBefore, formats::nameSearchChunkSize));
    const std::size_t size = file_.read(chunk_.data(), wanted);
    bytesRead_ += size;
    const bool lastChunk = remainingBefore < formats::nameSearchChunkSize || size < wanted;
    const char* bytes = chunk_.data();

    std::size_t tailStart = 0;
    if (std::size_t first = findCrLf(bytes, formats::firstLineEndSearchedFrom, size);
        first != none) {
        firstLine_.assign(carried_);
        firstLine_.append(bytes, first);
        carried_.clear();
        if (lineMatches(firstLine_) && !onMatch(firstLine_)) return ChunkEnd::stopped;

        const std::size_t linesStart = first + 2;
        const std::size_t last = findLastCrLf(bytes, linesStart, size);
        const std::size_t linesEnd = last == none ? linesStart : last;
        tailStart = last == none ? linesStart : last + 2;
        // The search text is looked for over all the whole lines of the chunk at once; each
        // hit is then widened to its line.
        std::size_t from = linesStart;
        while (from < linesEnd) {
            const void* hit =
                ::memmem(bytes + from, linesEnd - from, searchText_.data(), searchText_.size());
            if (hit == nullptr) break;
            std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes);
            // With from at 10, a CR LF at 20 and the hit at 30, the line starts at 22; with no CR
            // LF between them it starts at from.
            std::size_t lineStart = findLastCrLf(bytes, from, at);
            lineStart = lineStart == none ? from : lineStart + 2;
            // The CR LF closing the last whole line starts at linesEnd, so the range must reach
            // two bytes further; with that, a line end is found for every hit.
            std::size_t lineEnd = findCrLf(bytes, at, linesEnd + 2);
            // The view points into chunk_, which the next read overwrites, so a handler must copy
            // a line it wants to keep.
            if (!onMatch(std::string_view(bytes + lineStart, lineEnd - lineStart)))
                return ChunkEnd::stopped;
            from = lineEnd + 2;
        }
    }
    if (!lastChunk) carry(std::string_view(bytes + tailStart, size - tailStart));

    const std::uintmax_t remainingNow = file_.length() - bytesRead_;
    // A file that is an exact multiple of the chunk size ends here: its full final chunk does not
    // set lastChunk, but it leaves 0 bytes.
    if (lastChunk || remainingNow <= searchText_.size()) return ChunkEnd::endOfFile;
    return ChunkEnd::more;
}

} // namespace corvella
