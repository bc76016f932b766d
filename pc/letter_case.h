// Letters a-z made A-Z, every other byte as it is: the case folding of PC file names, and of
// the names the tools match the same way. It never depends on the locale.
#pragma once

#include <string>
#include <string_view>

namespace pc {

inline std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return out;
}

} // namespace pc
