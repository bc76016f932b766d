/*
 * Checks that the description TERM names can be loaded and can place the cursor.
 */
#include "pc/terminal/terminal_type.h"

#include <cstdlib>
#include <curses.h>
#include <term.h>

namespace pc::terminal {

bool terminalTypeUsable(int outputFd, std::string& whyNot) {
    const char* type = std::getenv("TERM");
    const std::string name = type == nullptr ? "" : type;
    int error = 0;
    // Given an error pointer, setupterm returns on failure instead of printing and exiting.
    if (setupterm(nullptr, outputFd, &error) != OK) {
        whyNot = "cannot use the terminal type \"" + name + "\"";
        return false;
    }
    char* placeCursor = tigetstr("cup");
    bool usable = placeCursor != nullptr && placeCursor != reinterpret_cast<char*>(-1) &&
                  placeCursor[0] != '\0';
    // Frees the description that placeCursor points into, so usable is worked out before.
    del_curterm(cur_term);
    if (!usable) whyNot = "the terminal type \"" + name + "\" cannot place the cursor";
    return usable;
}

} // namespace pc::terminal
