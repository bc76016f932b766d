// Code page 437: the PC character set. Texts are held as code page 437 bytes; source literals
// are written in UTF-8 and converted once, at compile time, with the _cp suffix:
//     using namespace pc::literals;
//     console.print("╔═══╗"_cp);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// The glyph of every byte. 0 shows as a blank; 1-31 and 127 are the PC's picture glyphs.
inline constexpr std::array<char32_t, 256> cp437Glyphs = [] {
    // The ranges 0-31, 32-126, 127 and 128-255 filled below cover the whole table, so no entry
    // keeps the initial 0 and a search for U+0000 finds nothing.
    std::array<char32_t, 256> table{};
    constexpr char32_t low[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                  0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                  0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                  0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
    constexpr char32_t high[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
        0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
        0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
        0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
        0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
        0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
        0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
        0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
        0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
        0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
        0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
    for (int i = 0; i < 32; ++i)
        table[i] = low[i];
    for (int i = 32; i < 127; ++i)
        table[i] = static_cast<char32_t>(i);
    table[127] = 0x2302;
    for (int i = 0; i < 128; ++i)
        table[128 + i] = high[i];
    return table;
}();

// The code page 437 byte of a Unicode character, or -1 when the code page has none.
// Plain ASCII maps to itself.
constexpr int cp437ByteOf(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<int>(c);
    // The search starts at 1 because byte 0 shows the same blank as byte 32. Example: U+2550
    // stands at high[77], so it gives 128 + 77 = 205.
    for (int i = 1; i < 256; ++i)
        if (cp437Glyphs[i] == c && i != 32) return i;
    return -1;
}

std::string cp437ToUtf8(std::string_view cp437);
std::string glyphToUtf8(std::uint8_t byte);

// Carries a string literal as a template argument, which takes a class whose data is public; the
// terminating NUL is copied too.
template <std::size_t N> struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = text[i];
    }
};

// length is at most N - 1, since each character uses up at least one UTF-8 byte and gives exactly
// one; view leaves out the unused rest.
template <std::size_t N> struct Cp437Text {
    char bytes[N]{};
    std::size_t length = 0;
    constexpr std::string_view view() const { return {bytes, length}; }
};

// The lead byte tells how many continuation bytes follow, and each of those adds six bits.
// Example: E2 95 90 gives 0x02, then 0x95, then 0x2550, stored as byte 205.
template <std::size_t N> consteval Cp437Text<N> convertUtf8(const Utf8Literal<N>& in) {
    Cp437Text<N> out;
    std::size_t i = 0;
    // The last of the N bytes is the literal's NUL, which must not become text.
    while (i + 1 < N) {
        auto b = static_cast<unsigned char>(in.bytes[i]);
        char32_t c;
        int extra;
        if (b < 0x80) {
            c = b;
            extra = 0;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else {
            c = b & 0x07;
            extra = 3;
        }
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(in.bytes[i + k]) & 0x3F);
        i += 1 + extra;
        // ASCII bypasses the table, so a line feed stays byte 10; cp437ByteOf would give -1 for
        // it.
        int byte = c < 0x80 ? static_cast<int>(c) : cp437ByteOf(c);
        // Reaching a throw during compile-time evaluation is an error, so an unsupported character
        // stops the build.
        if (byte < 0) throw "character not in code page 437";
        out.bytes[out.length++] = static_cast<char>(byte);
    }
    return out;
}

// Each distinct literal has one such object with static storage, so the view that _cp returns
// stays valid.
template <Utf8Literal S> inline constexpr auto cp437Of = convertUtf8(S);

namespace literals {
template <Utf8Literal S> constexpr std::string_view operator""_cp() {
    return cp437Of<S>.view();
}
} // namespace literals

} // namespace pc
