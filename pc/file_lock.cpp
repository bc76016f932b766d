#include "pc/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "pc/disk.h"

namespace pc {

namespace {

class LockHeldCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "pc.lock"; }
    std::string message(int) const override { return "held by another program"; }
};

// Between two tries for a lock that another process holds.
constexpr long retryNanoseconds = 5'000'000;

void sleepBetweenTries() {
    timespec left{0, retryNanoseconds};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Whether the name still stands for the file open on fd: the holder before removed the lock
// file, and a process that waited on it then holds the lock of a file nobody else opens.
bool nameLeadsTo(const std::filesystem::path& path, int fd) {
    struct stat named {
    }, open{};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

} // namespace

std::error_code lockHeldError() {
    static const LockHeldCategory category;
    return {1, category};
}

std::optional<FileLock> FileLock::take(const std::filesystem::path& path,
                                       std::chrono::milliseconds wait, std::error_code& error) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Not blocking in the opening, should the name be a named pipe. Open for writing where
        // that is allowed: a network file system locks only files open for writing.
        constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0666);
        if (fd < 0) {
            error = lastError();
            if (errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | flags);
            if (fd < 0) return std::nullopt;
            error.clear();
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            error = notRegularFileError();
            return std::nullopt;
        }
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
            const int failure = errno;
            if (failure == EINTR) continue;
            // A file system without locks: the writers go on as they would without the lock.
            if (failure == ENOLCK || failure == EINVAL || failure == EOPNOTSUPP) break;
            if (failure != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                error = failure == EWOULDBLOCK ? lockHeldError()
                                               : std::error_code(failure, std::generic_category());
                return std::nullopt;
            }
            sleepBetweenTries();
        }
        if (nameLeadsTo(path, fd)) return FileLock(fd, path);
        ::close(fd);
        if (std::chrono::steady_clock::now() >= deadline) {
            error = lockHeldError();
            return std::nullopt;
        }
    }
}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    // Removed while it is held, so that the folder is left as the writer found it.
    if (nameLeadsTo(path_, fd_)) ::unlink(path_.c_str());
    ::close(fd_);
}

} // namespace pc
