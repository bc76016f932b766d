// A new file written in full and flushed to the disk before anything else depends on it.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace wptedit {

// Creates a file of a fresh hidden name in folder, writes content, flushes it to the disk and
// closes it. On success path holds its name; on a failure nothing is left behind.
std::error_code writeFlushedTemporary(const std::filesystem::path& folder, std::string_view content,
                                      std::filesystem::path& path);

// Flushes the folder's list of names, so that renames in it last.
void flushFolder(const std::filesystem::path& folder);

} // namespace wptedit
