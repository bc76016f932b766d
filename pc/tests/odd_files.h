// What the tests of readers set where a file belongs: a file of a gigabyte that takes no disk
// space, and the peak of the memory the process has taken, to show that reading it took none.
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

namespace pc::testing {

// A file of that length holding NUL bytes and no line end, made without writing them.
inline void makeSparseFile(const std::filesystem::path& path, off_t length) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::ftruncate(fd, length) != 0) throw std::runtime_error("no sparse file");
    ::close(fd);
}

// The peak resident memory of this process so far, in megabytes.
inline long peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace pc::testing
