// The bar of control keys on row 25. Each screen blanks the labels of the keys it does not
// offer; drawing the bar sets every label back to its text.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "pc/console.h"

namespace corvella {

enum class ControlKey { condensed, density, eject, fuel, quit, route, wind };

struct ControlKeyBar {
    ControlKeyBar() { reset(); }
    void reset();
    void blank(ControlKey key) { labels[static_cast<std::size_t>(key)] = std::string(11, ' '); }
    // Blanks every label but those shown.
    void showOnly(std::initializer_list<ControlKey> shown);

    std::array<std::string, 7> labels;
};

void drawControlKeyBar(pc::Console& console, ControlKeyBar& bar);

} // namespace corvella
