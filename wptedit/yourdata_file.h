// Reading YOURDATA.DAT into the entry list and writing the list back.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "pc/disk.h"
#include "wptedit/entry_list.h"

namespace wptedit {

inline constexpr std::string_view userFileName = "YOURDATA.DAT";
inline constexpr std::string_view backupFileName = "YOURDATA.OLD";

// Reads the file up to its first Ctrl-Z (a line ends at CR LF or a lone LF): the first 500
// lines become entries (readEntry); later lines are kept as they are. progress is told
// the number of each entry as it is read. Nothing when the file cannot be opened.
std::optional<EntryList> readEntryList(const std::filesystem::path& path,
                                       const std::function<void(std::size_t)>& progress = {});

// The file content for the list: the line of each entry (fileLine), then the lines beyond the
// entries, each with CR LF, then 16 Ctrl-Z bytes.
std::string encodeEntryList(const EntryList& list);

// Replaces YOURDATA.DAT of the current directory by the list and keeps the former file as
// YOURDATA.OLD, holding the lock of its writers throughout (formats/user_file.h). The new content
// is written to a temporary file of the same directory and flushed before any name changes; then
// YOURDATA.OLD is replaced in one step by a copy of the former file, and the temporary file takes
// the name YOURDATA.DAT. YOURDATA.DAT is there, whole, at every moment. On a failure the temporary
// file is removed, YOURDATA.DAT keeps its former content, and the error is returned.
std::error_code writeEntryList(const pc::Disk& disk, const EntryList& list);

} // namespace wptedit
