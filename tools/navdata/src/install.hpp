// Installing a set of navigation data files into drive B: so that a crash, a kill or a full
// disk at any step leaves either the former set whole or an update that can be completed.
//
// The new files are written first, each whole and flushed, into the folder NAVDATA.NEW of the
// drive; then NAVDATA.NEW/COMMIT, which lists every file with its size and CRC-32: once it is
// there, the new set is complete. Then each file is renamed over its former one (NAVDATA.TXT
// last), files the new set does not have are removed, and NAVDATA.NEW goes. A planner running
// meanwhile keeps reading the files it has open as they were.
//
// An update found with NAVDATA.NEW but no COMMIT is rolled back (NAVDATA.NEW goes, the drive
// holds the former set); one with COMMIT is completed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace navdata {

inline constexpr const char* stagingFolderName = "NAVDATA.NEW";
inline constexpr const char* commitFileName = "COMMIT";

// A lock on the drive's folder for as long as it is held: an update holds it alone, `check`
// and `info` share it, so that neither takes the files of an install under way for an
// interrupted one. The system lets go of it when the process ends, however it ends.
class DriveLock {
  public:
    // Nothing when another process holds the drive against it.
    static std::optional<DriveLock> exclusive(const std::filesystem::path& drive);
    static std::optional<DriveLock> shared(const std::filesystem::path& drive);
    DriveLock(DriveLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DriveLock(const DriveLock&) = delete;
    DriveLock& operator=(const DriveLock&) = delete;
    DriveLock& operator=(DriveLock&&) = delete;
    ~DriveLock();

  private:
    explicit DriveLock(int fd) : fd_(fd) {}
    static std::optional<DriveLock> take(const std::filesystem::path& drive, int operation);
    int fd_;
};

// Every file a set may hold, NAVDATA.TXT last.
const std::vector<std::string>& setFileNames();

std::uint32_t crc32Of(std::string_view bytes);

struct UnfinishedUpdate {
    bool committed = false;
    std::vector<std::string> installed; // committed: files already renamed into place
    std::vector<std::string> waiting;   // files written into NAVDATA.NEW and not yet renamed
};

// The update left unfinished in the drive, if any. Throws std::runtime_error when its
// COMMIT cannot be read.
std::optional<UnfinishedUpdate> findUnfinishedUpdate(const std::filesystem::path& drive);

// Completes or rolls back an unfinished update and says what it did; nothing when there was
// none. Throws std::runtime_error when it can do neither (a staged file damaged, a folder
// holding what no update wrote); the drive is then as it was found.
std::optional<std::string> finishUnfinishedUpdate(const std::filesystem::path& drive);

// Removes NAVDATA.NEW whatever it holds of an update (for an install of a whole new set,
// which replaces every file anyway). Throws std::runtime_error as above.
void discardUnfinishedUpdate(const std::filesystem::path& drive);

// Installs the files (NAVDATA.TXT among them, renamed last) and removes the named ones. Throws
// std::runtime_error naming the file and the cause: before COMMIT is written the drive holds
// the former set and no NAVDATA.NEW; after, the next finishUnfinishedUpdate completes it.
void installSet(const std::filesystem::path& drive, const std::map<std::string, std::string>& files,
                const std::vector<std::string>& removed);

} // namespace navdata
