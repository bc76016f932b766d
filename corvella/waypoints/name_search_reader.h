// The reading side of the name search: a name file read in the chunks of its format
// (formats/name_files.h), cut into lines at CR LF, and every line that holds the search text handed
// over. Only one chunk, the text carried from one chunk to the next and the line being looked at
// are held.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/name_files.h"
#include "pc/disk.h"

namespace corvella {

enum class ChunkEnd {
    more,      // the next chunk is to be read
    endOfFile, // nothing more is read
    stopped,   // the match handler asked to stop
};

class NameSearchReader {
  public:
    // Called with each line that holds the search text; returns false to stop the search.
    using MatchHandler = std::function<bool(std::string_view line)>;

    NameSearchReader();

    bool open(const std::filesystem::path& path);
    // The text is compared exactly; it holds no CR and no LF (a typed line never does).
    void setSearchText(std::string text) { searchText_ = std::move(text); }

    // Reads the next chunk and hands over its matching lines. A line runs from one CR LF to
    // the next; the first CR LF of a chunk is looked for from the chunk's third byte on, the
    // bytes after the last one are carried to the next chunk, and a last line without CR LF
    // is never looked at. A line longer than one chunk is searched in as many of its first
    // bytes as a chunk holds.
    ChunkEnd scanNextChunk(const MatchHandler& onMatch);

  private:
    bool lineMatches(std::string_view line) const;
    void carry(std::string_view tail);

    std::string searchText_;
    pc::ChunkFile file_;
    std::uintmax_t bytesRead_ = 0;
    std::vector<char> chunk_;
    std::string carried_;
    std::string firstLine_;
};

} // namespace corvella
