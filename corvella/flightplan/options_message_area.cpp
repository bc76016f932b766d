/*
 * Keeps the menu and the message rows below it in step through the optionsMenuScrolled flag.
 */
#include "corvella/flightplan/options_message_area.h"

namespace corvella {

int optionsMenuRow(const ProgramState& state) {
    return state.optionsMenuScrolled ? 13 : 16;
}

void openMessageArea(pc::Console& console, ProgramState& state) {
    // Scrolls only while the flag is clear, since a second scroll would move the menu off row 13,
    // where optionsMenuRow places it.
    if (!state.optionsMenuScrolled) {
        console.locate(24, 1);
        for (int i = 0; i < 3; ++i)
            console.lineEnd();
        state.optionsMenuScrolled = true;
    }
    drawEmptyMessageArea(console);
}

void drawEmptyMessageArea(pc::Console& console) {
    console.locate(22, 1);
    console.print(" ");
    console.print(std::string(76, static_cast<char>(196)));
    for (int row = 23; row <= 24; ++row) {
        console.locate(row, 1);
        console.blank(78);
    }
    console.locate(23, 1);
}

} // namespace corvella
