// Where the running program is installed: PREFIX/bin/NAME belongs to the installation PREFIX,
// whose drive B: (the supplied data) is PREFIX/share/corvella. The build tree is laid out the
// same way.
#pragma once

#include <filesystem>

namespace pc {

// The program's own executable, links resolved; empty when the system does not tell.
std::filesystem::path ownExecutable();

// PREFIX/share/corvella of the installation the running program belongs to.
std::filesystem::path suppliedDataFolder();

} // namespace pc
