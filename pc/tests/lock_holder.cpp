#include "pc/tests/lock_holder.h"

#include <sys/wait.h>
#include <unistd.h>

#include "pc/file_lock.h"
#include "pc/write_steps.h"

namespace pc::testing {

LockHolder::LockHolder(const std::filesystem::path& path) {
    int held[2], release[2];
    if (::pipe(held) != 0) return;
    if (::pipe(release) != 0) {
        ::close(held[0]);
        ::close(held[1]);
        return;
    }
    child_ = ::fork();
    if (child_ == 0) {
        ::close(held[0]);
        ::close(release[1]);
        std::error_code error;
        auto lock = FileLock::take(path, std::chrono::seconds(5), error);
        char byte = lock ? 'y' : 'n';
        if (::write(held[1], &byte, 1) != 1) ::_exit(1);
        // Held until the test closes its end of the pipe.
        while (::read(release[0], &byte, 1) > 0) {
        }
        lock.reset();
        ::_exit(0);
    }
    ::close(held[1]);
    ::close(release[0]);
    release_ = release[1];
    char byte = 'n';
    holding_ = child_ > 0 && ::read(held[0], &byte, 1) == 1 && byte == 'y';
    ::close(held[0]);
}

void LockHolder::letGo() {
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    child_ = -1;
    holding_ = false;
}

LockHolder::~LockHolder() {
    letGo();
}

namespace {

// The hook of the write steps is a plain function: what it looks at stands here.
const std::filesystem::path* lockFileLookedAt = nullptr;
StepsUnderLock* stepsSeen = nullptr;

std::error_code countStepUnderLock(WriteStep) {
    ++stepsSeen->steps;
    std::error_code error;
    // A lock of another open of the file, even in this process, waits for the holder's.
    if (!FileLock::take(*lockFileLookedAt, std::chrono::milliseconds(0), error) &&
        error == lockHeldError())
        ++stepsSeen->locked;
    return {};
}

} // namespace

StepsUnderLock stepsUnderLock(const std::filesystem::path& path,
                              const std::function<std::error_code()>& write) {
    StepsUnderLock seen;
    lockFileLookedAt = &path;
    stepsSeen = &seen;
    setWriteStepHook(countStepUnderLock);
    write();
    setWriteStepHook(nullptr);
    lockFileLookedAt = nullptr;
    stepsSeen = nullptr;
    return seen;
}

} // namespace pc::testing
