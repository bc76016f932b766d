// A line of a data file written as quoted items: "a","b","c" with nothing outside the quotes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pc {

// The texts between the quotes of a line that is exactly N quoted items joined by single
// commas, or nothing when the line is any other shape.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> quotedFields(std::string_view line) {
    std::array<std::string_view, N> texts;
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            if (at >= line.size() || line[at] != ',') return std::nullopt;
            ++at;
        }
        if (at >= line.size() || line[at] != '"') return std::nullopt;
        std::size_t close = line.find('"', at + 1);
        if (close == std::string_view::npos) return std::nullopt;
        texts[i] = line.substr(at + 1, close - at - 1);
        at = close + 1;
    }
    if (at != line.size()) return std::nullopt;
    return texts;
}

} // namespace pc
