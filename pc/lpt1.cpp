#include "pc/lpt1.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pc {

namespace {

// While it lives, a write to a pipe whose reader has gone fails with EPIPE instead of killing
// the program with SIGPIPE; a SIGPIPE raised meanwhile is taken off before the mask returns.
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }
    ~PipeSignalHeld() {
        if (raised_) {
            timespec noWait{0, 0};
            while (sigtimedwait(&pipeSignal_, nullptr, &noWait) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;
    void noteRaised() { raised_ = true; }

  private:
    sigset_t pipeSignal_;
    sigset_t previous_;
    bool raised_ = false;
};

PrinterStatus openFailure(int error) {
    switch (error) {
    case ENXIO: // a named pipe that nobody reads
        return PrinterStatus::timeOut;
    case EIO:
        return PrinterStatus::deviceFault;
    default:
        return PrinterStatus::unavailable;
    }
}

} // namespace

PrinterStatus Lpt1Port::open() {
    close();
    // Non-blocking, so that a named pipe with no reader fails at once (ENXIO) instead of
    // hanging in open.
    constexpr int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    struct stat entry {};
    if (::lstat(path_.c_str(), &entry) == 0) {
        // An existing entry is opened as it is: a link to nowhere fails here (ENOENT) instead
        // of creating a file where it points.
        fd_ = ::open(path_.c_str(), flags);
    } else {
        fd_ = ::open(path_.c_str(), flags | O_CREAT | O_EXCL, 0644);
        if (fd_ < 0 && errno == EEXIST) fd_ = ::open(path_.c_str(), flags);
    }
    return fd_ >= 0 ? PrinterStatus::ok : openFailure(errno);
}

PrinterStatus Lpt1Port::write(std::string_view bytes) {
    if (fd_ < 0) return PrinterStatus::unavailable;
    PipeSignalHeld pipeSignal;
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
        if (n < 0 && errno == EPIPE) {
            // The reader of the named pipe has gone: nobody takes the print-out.
            pipeSignal.noteRaised();
            return PrinterStatus::timeOut;
        }
        return PrinterStatus::deviceFault;
    }
    return PrinterStatus::ok;
}

void Lpt1Port::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

} // namespace pc
