// Blanks cut from the ends of a text: the space character only, as the PC's fields are padded
// with it. The results are views into the text given.
#pragma once

#include <string_view>

namespace pc {

constexpr std::string_view withoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

constexpr std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

constexpr std::string_view withoutBlanksAround(std::string_view text) {
    return withoutTrailingBlanks(withoutLeadingBlanks(text));
}

} // namespace pc
