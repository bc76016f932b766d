// An advisory lock that makes the programs of the suite that write the same files in one folder
// take turns. The lock is held on a lock file of its own, never on the files written: a lock on
// a file that a writer replaces by a rename would be a lock on the former file, which the next
// writer no longer opens. The lock file is created by the taker and removed by the holder just
// before it lets go, so that the folder is left as it was; a process that waited on a lock file
// that has been removed meanwhile tries again with the file of that name.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

namespace pc {

// The failure to take a lock that another program holds for longer than the wait.
std::error_code lockHeldError();

class FileLock {
  public:
    // Takes the lock of the lock file at path, waiting up to wait while another process holds
    // it (asleep between tries). Nothing when it cannot be had, with the reason in error: the
    // lock file cannot be created or opened (it is never opened through a link, and must be a
    // regular file), or the wait has passed (lockHeldError). On a file system that keeps no
    // locks, the lock is had at once and serialises nothing.
    static std::optional<FileLock> take(const std::filesystem::path& path,
                                        std::chrono::milliseconds wait, std::error_code& error);

    FileLock(FileLock&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
        other.fd_ = -1;
    }
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock(); // removes the lock file and releases the lock

  private:
    FileLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    int fd_ = -1;
    std::filesystem::path path_;
};

} // namespace pc
