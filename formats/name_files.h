// The regional name files WEST, MID, EAST and US, as the data tool writes them and the name
// search reads them: lines of text ended by CR LF, read in chunks of nameSearchChunkSize bytes.
// The search looks for the first line end of a chunk from byte firstLineEndSearchedFrom of the
// chunk on, so a CR LF that starts in the last byte of a chunk or in the bytes before that of
// the next one is missed: the lines on both sides of it read as one. The writer keeps every
// line end clear of those places.
#pragma once

#include <cstddef>

namespace formats {

inline constexpr std::size_t nameSearchChunkSize = 10000;
inline constexpr std::size_t firstLineEndSearchedFrom = 2;

// Whether the search misses a line end whose CR stands at that offset of the file.
constexpr bool lineEndIsMissed(std::size_t carriageReturn) {
    return (carriageReturn + 1) % nameSearchChunkSize <= firstLineEndSearchedFrom;
}

} // namespace formats
