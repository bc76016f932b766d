// A folder of the process's own for the files the targets read, on a memory file system when
// there is one, removed when the process ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "pc/disk.h"

namespace fuzz {

const std::filesystem::path& scratchFolder();

// A disk whose current folder and drive B: are both the scratch folder.
const pc::Disk& scratchDisk();

// Replaces the file of that name in the scratch folder by the bytes; returns its path.
std::filesystem::path scratchFile(std::string_view name, const std::uint8_t* data,
                                  std::size_t size);

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A promise of the reader under test that did not hold.
inline void require(bool holds) {
    if (!holds) std::abort();
}

} // namespace fuzz
