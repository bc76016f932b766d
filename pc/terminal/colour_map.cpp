#include "pc/terminal/colour_map.h"

namespace pc::terminal {

namespace {
// PC black, blue, green, cyan, red, magenta, brown, light grey as terminal colour numbers.
constexpr short terminalOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
} // namespace

short terminalColourOf(std::uint8_t pcColour, int terminalColourCount) {
    short base = terminalOfPc[pcColour & 7];
    bool bright = (pcColour & 8) != 0;
    return bright && terminalColourCount >= 16 ? static_cast<short>(base + 8) : base;
}

TerminalColours terminalColoursOf(Colours colours, int terminalColourCount) {
    return {terminalColourOf(colours.foreground, terminalColourCount),
            terminalColourOf(colours.background, terminalColourCount),
            terminalColourCount < 16 && (colours.foreground & 8) != 0};
}

} // namespace pc::terminal
