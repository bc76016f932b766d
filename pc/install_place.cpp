/*
 * Derives the data folder from the running executable's path, without checking that it exists.
 */
#include "pc/install_place.h"

#include <system_error>

namespace pc {

std::filesystem::path ownExecutable() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::filesystem::path suppliedDataFolder() {
    // An empty executable path leaves the relative share/corvella.
    return (ownExecutable().parent_path().parent_path() / "share" / "corvella").lexically_normal();
}

} // namespace pc
