// Whether the terminal named by TERM can show the page at all: its description must be known
// and must be able to place the cursor.
#pragma once

#include <string>

namespace pc::terminal {

// False, with the reason in whyNot, for an unknown terminal type or one without cursor
// placement (such as "dumb").
bool terminalTypeUsable(int outputFd, std::string& whyNot);

} // namespace pc::terminal
