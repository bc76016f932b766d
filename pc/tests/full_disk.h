// A writer run against a disk that is really full: in a child process with mounts of its own,
// a folder is moved onto a tiny in-memory file system (its files copied there), and all of that
// file system's space but the given number of blocks is taken by a filler file. The mounts go
// with the child; nothing changes for the rest of the machine.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pc::testing {

// Why a full disk cannot be made here (mounting needs root, or a user namespace), or nothing.
std::optional<std::string> fullDiskRefusal();

// The size of one block of the tiny file system: space is taken and freed in whole blocks.
std::size_t fullDiskBlock();

// Runs body in the child with folder on the tiny file system and blocksLeft blocks free. The
// GoogleTest failures body records in the child are reported here, as is a child that fails to
// set the disk up or ends otherwise.
void onFullDisk(const std::filesystem::path& folder, std::size_t blocksLeft,
                const std::function<void()>& body);

} // namespace pc::testing
