/*
 * Turns code page 437 bytes into UTF-8 by looking each one up in cp437Glyphs and encoding the
 * character in one to three bytes; no glyph lies above U+FFFF, so a four-byte form never arises.
 */
#include "pc/cp437.h"

namespace pc {

std::string glyphToUtf8(std::uint8_t byte) {
    char32_t c = cp437Glyphs[byte];
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (char ch : cp437)
        out += glyphToUtf8(static_cast<std::uint8_t>(ch));
    return out;
}

} // namespace pc
