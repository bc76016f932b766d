// The files of one downloaded source, from the folder it was unpacked into or straight from
// its zip file. Names are matched without regard to case; in a zip, by the entry's last name
// part, also inside a zip that the zip holds. A name that is no regular file (a pipe, a device,
// a folder) counts as missing, so nothing ever waits on it.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace navdata {

class SourceFiles {
  public:
    // Throws std::runtime_error when the place is neither a folder nor a readable zip file.
    static SourceFiles open(const std::filesystem::path& place);

    const std::filesystem::path& place() const { return place_; }
    bool has(std::string_view name) const;
    // Throws std::runtime_error naming what is missing unless both files are there; `kind`
    // names what the place is meant to be ("NASR CSV folder or zip").
    void requireBoth(const std::string& first, const std::string& second,
                     const std::string& kind) const;
    // The file's whole content; throws std::runtime_error naming it when it cannot be read.
    std::string read(std::string_view name) const;
    // "FOLDER/NAME" or "ZIP:ENTRY", for messages.
    std::string label(std::string_view name) const;
    // When the file was last changed (for a zip entry: as the zip records it).
    std::optional<std::chrono::system_clock::time_point> modified(std::string_view name) const;

  private:
    struct Entry {
        std::string path;  // in the folder, or the entry name in the zip
        std::string inner; // the entry in the zip that the zip holds, or empty
    };

    std::filesystem::path place_;
    bool zip_ = false;
    std::map<std::string, Entry> entries_; // by upper-case name
};

} // namespace navdata
