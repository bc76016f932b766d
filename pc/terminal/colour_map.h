// How the sixteen PC colours are shown on a terminal: 0-7 as the terminal's eight colours,
// 8-15 as their bright forms, or, on a terminal with only eight colours, as the eight with a
// bold foreground standing for bright.
#pragma once

#include "pc/page.h"

namespace pc::terminal {

struct TerminalColours {
    short foreground = 0; // terminal colour numbers (0 black, 1 red, 2 green, 4 blue, ...)
    short background = 0;
    bool bold = false;
    bool operator==(const TerminalColours&) const = default;
};

// The terminal colour of a PC colour 0-15 (the PC counts blue before red).
short terminalColourOf(std::uint8_t pcColour, int terminalColourCount);

TerminalColours terminalColoursOf(Colours colours, int terminalColourCount);

} // namespace pc::terminal
