// The name search's chunk reader over any name file, and the content the YOURDATA.DAT append
// makes of any former file.
#include <string>

#include "corvella/waypoints/name_search_reader.h"
#include "corvella/waypoints/user_data_file.h"
#include "corvella/waypoints/user_file_rotation.h"
#include "fuzz/scratch.h"
#include "fuzz/targets.h"

namespace fuzz {

// The first byte gives the length (0 to 15) of the search text that follows it; the rest is
// the name file.
int nameSearch(const std::uint8_t* data, std::size_t size) {
    std::size_t textLength = size > 0 ? std::min<std::size_t>(data[0] & 15, size - 1) : 0;
    std::string text(bytesOf(data + (size > 0), textLength));
    // A typed text never holds a line end.
    for (char& c : text)
        if (c == '\r' || c == '\n') c = 'x';
    const std::size_t skipped = size > 0 ? 1 + textLength : 0;
    auto path = scratchFile("WEST", data + skipped, size - skipped);
    corvella::NameSearchReader reader;
    require(reader.open(path));
    reader.setSearchText(text);
    std::size_t chunks = 0;
    auto onMatch = [&](std::string_view line) {
        require(line.find(text) != std::string_view::npos);
        require(line.size() <= formats::nameSearchChunkSize);
        return true;
    };
    while (reader.scanNextChunk(onMatch) == corvella::ChunkEnd::more)
        require(++chunks <= size / formats::nameSearchChunkSize + 1);
    return 0;
}

// The append keeps the former lines up to the first Ctrl-Z, each with CR LF, and the lookup
// then finds the waypoint added.
int userFileAppend(const std::uint8_t* data, std::size_t size) {
    const corvella::UserWaypointEntry added{"QQZZ", "42.220", "71.010", "14", "-----", "540"};
    std::string content = corvella::userFileWithEntries(bytesOf(data, size), {added});
    require(content.find('\x1a') == std::string::npos);
    require(content.ends_with(corvella::appendedUserFileLine(added) + "\r\n"));
    scratchFile("YOURDATA.DAT", reinterpret_cast<const std::uint8_t*>(content.data()),
                content.size());
    auto found = corvella::searchUserFile(scratchDisk(), "QQZZ");
    require(found.has_value());
    return 0;
}

} // namespace fuzz
