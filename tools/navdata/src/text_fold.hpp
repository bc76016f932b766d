// Names from the sources may be UTF-8 or Latin-1; the name files are plain ASCII so that they
// read the same in the PC character set.
#pragma once

#include <string>

namespace navdata {

// Letters with accents become their base letters; other characters beyond ASCII become "?".
// Control characters become blanks, and runs of blanks are closed up.
std::string foldToAscii(const std::string& text);

} // namespace navdata
