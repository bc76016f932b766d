#include "text_fold.hpp"

#include "pc/blanks.h"

namespace navdata {

namespace {

// Base letters of U+00C0 to U+00FF ("?" for the multiplication and division signs).
constexpr char latin1Letters[] = "AAAAAAACEEEEIIIIDNOOOOO?OUUUUYTsaaaaaaaceeeeiiiidnooooo?ouuuuyty";

// Decodes one UTF-8 sequence at `i`, or takes the byte as Latin-1 when it is not one.
unsigned nextCodePoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned first = byte(i);
    const int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= text.size()) {
        ++i;
        return first;
    }
    unsigned code = first & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return first;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return code;
}

} // namespace

std::string foldToAscii(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned code = nextCodePoint(text, i);
        char c = '?';
        if (code < 0x20 || code == 0x7F)
            c = ' ';
        else if (code < 0x80)
            c = char(code);
        else if (code >= 0xC0 && code <= 0xFF)
            c = latin1Letters[code - 0xC0];
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    return std::string(pc::withoutTrailingBlanks(out));
}

} // namespace navdata
