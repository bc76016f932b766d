// One key as a PC keyboard delivers it: a single code (a character or a control code), or a
// two-code key (0 followed by a scan code) for cursor, function and editing keys.
#pragma once

#include <cstdint>

namespace pc {

struct Key {
    bool present = false;
    std::uint8_t code = 0; // the first code; 0 for a two-code key
    std::uint8_t scan = 0; // the second code of a two-code key

    static constexpr Key none() { return {}; }
    static constexpr Key single(std::uint8_t c) { return {true, c, 0}; }
    static constexpr Key extended(std::uint8_t s) { return {true, 0, s}; }

    bool isExtended() const { return present && code == 0; }
    // True for the one-code key c; a two-code key never matches a character.
    bool is(char c) const { return present && code != 0 && code == static_cast<std::uint8_t>(c); }
    bool isScan(std::uint8_t s) const { return isExtended() && scan == s; }
    bool operator==(const Key&) const = default;
};

namespace keys {
inline constexpr char ctrlA = 1, ctrlC = 3, ctrlD = 4, ctrlE = 5, ctrlF = 6, ctrlL = 12, enter = 13,
                      ctrlN = 14, ctrlQ = 17, ctrlR = 18, ctrlS = 19, ctrlW = 23, ctrlX = 24,
                      ctrlY = 25, ctrlZ = 26, escape = 27, backspace = 8, tab = 9;
inline constexpr std::uint8_t home = 71, up = 72, pageUp = 73, left = 75, right = 77, end = 79,
                              down = 80, pageDown = 81, insert = 82, del = 83, f1 = 59, f10 = 68;
} // namespace keys

} // namespace pc
