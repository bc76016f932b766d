// The sample files of the installation (an airplane file and a DEFAULT.DAT naming it, in
// share/corvella/examples) copied into a folder of the user's, to plan with at once.
#pragma once

#include <filesystem>
#include <ostream>

namespace corvella {

// Copies every file of examples into folder, except where folder holds an entry of the same
// name as the PC matches names; never replaces anything. Each copy appears whole or not at all,
// and a failure takes back the copies made before it. Tells what was done on out, or what
// failed on err; returns the exit status, 0 or 1.
int copySampleFiles(const std::filesystem::path& examples, const std::filesystem::path& folder,
                    std::ostream& out, std::ostream& err);

} // namespace corvella
