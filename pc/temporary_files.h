// The hidden temporary files a file replacement writes before its rename, and the removal of
// those that a write ended by a crash or a kill left behind.
//
// A temporary file is named ".corvella-PID-XXXXXX": PID is the process that writes it, XXXXXX
// makes the name unique. Before each write the folder is cleared of leftovers: regular files
// of that form (never links or folders), owned by this user and written by another process,
// when that process is no longer running or nobody has changed the file for leftoverAge.
// Nothing else in the folder is touched.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace pc {

// No write of the suite takes this long: a temporary file unchanged for longer has no writer.
inline constexpr std::chrono::seconds leftoverAge = std::chrono::hours(1);

// The name pattern for a new temporary file of this process, as mkstemp takes it.
std::string temporaryNamePattern();

// The writer's process number of a name of the suite's temporary files; -1 for any other name.
long temporaryFileWriter(std::string_view name);

// Removes the leftover temporary files of the folder; what cannot be removed stays.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

} // namespace pc
