#include "pc/lpt1.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pc {

PrinterStatus Lpt1Port::open() {
    close();
    struct stat link {};
    if (::lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        struct stat target {};
        // A link to nowhere is an unavailable printer; following it would create a file.
        if (::stat(path_.c_str(), &target) != 0) return PrinterStatus::unavailable;
    }
    // Non-blocking, so that a named pipe with no reader fails at once (ENXIO) instead of
    // hanging in open.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                 0644);
    if (fd_ >= 0) return PrinterStatus::ok;
    switch (errno) {
    case ENXIO:
        return PrinterStatus::timeOut;
    case EIO:
        return PrinterStatus::deviceFault;
    default:
        return PrinterStatus::unavailable;
    }
}

PrinterStatus Lpt1Port::write(std::string_view bytes) {
    if (fd_ < 0) return PrinterStatus::unavailable;
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd waiting{fd_, POLLOUT, 0};
            int ready;
            do
                ready = ::poll(&waiting, 1, timeOutMs);
            while (ready < 0 && errno == EINTR);
            if (ready == 0) return PrinterStatus::timeOut;
            if (ready < 0 || (waiting.revents & (POLLERR | POLLHUP)))
                return PrinterStatus::deviceFault;
            continue;
        }
        if (n < 0 && errno == EPIPE) return PrinterStatus::timeOut;
        return PrinterStatus::deviceFault;
    }
    return PrinterStatus::ok;
}

void Lpt1Port::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

} // namespace pc
