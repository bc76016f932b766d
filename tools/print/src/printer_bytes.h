// The bytes of the printer's input that are more than a character to print.
#pragma once

#include <cstdint>

namespace print::codes {

inline constexpr std::uint8_t lineFeed = 10;
inline constexpr std::uint8_t formFeed = 12;
inline constexpr std::uint8_t carriageReturn = 13;
inline constexpr std::uint8_t shiftIn = 15;
inline constexpr std::uint8_t escape = 27;
inline constexpr std::uint8_t deleteCode = 127;

// A character that takes a place on the carriage.
inline bool printsAGlyph(std::uint8_t byte) {
    return byte >= ' ' && byte != deleteCode;
}

// A glyph that leaves ink on the paper: not a blank, nor the code page's blank at 255.
inline bool leavesInk(std::uint8_t byte) {
    return printsAGlyph(byte) && byte != ' ' && byte != 255;
}

} // namespace print::codes
