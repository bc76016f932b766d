/*
 * Prints seven labels as one reversed strip. A label's place in the array is the number of its
 * ControlKey, so the order in reset must follow the enum.
 */
#include "corvella/ui/control_key_bar.h"

#include <algorithm>

namespace corvella {

void ControlKeyBar::reset() {
    labels = {"^Cndnsd    ", "^Density   ", "^Eject     ", "^Fuel      ",
              "^Quit      ", "^Route     ", "^Wind      "};
}

void ControlKeyBar::showOnly(std::initializer_list<ControlKey> shown) {
    for (int i = 0; i < 7; ++i) {
        auto key = static_cast<ControlKey>(i);
        if (std::find(shown.begin(), shown.end(), key) == shown.end()) blank(key);
    }
}

void drawControlKeyBar(pc::Console& console, ControlKeyBar& bar) {
    console.locate(25, 1);
    console.reverse();
    // Three blanks and seven labels of 11 characters fill the 80 columns exactly.
    console.print("   ");
    for (const auto& label : bar.labels)
        console.print(label);
    console.normal();
    bar.reset();
}

} // namespace corvella
