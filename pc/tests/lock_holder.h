// Locks of pc/file_lock.h in the tests of the writers that take them: another process holding
// a lock until the test lets it go, and the write steps of a write that are taken under a lock.
#pragma once

#include <filesystem>
#include <functional>
#include <sys/types.h>
#include <system_error>

namespace pc::testing {

class LockHolder {
  public:
    // Returns once the child holds the lock of the lock file at path.
    explicit LockHolder(const std::filesystem::path& path);
    ~LockHolder(); // lets go, if the test has not
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holding() const { return holding_; }
    // The child lets go of the lock and ends; returns once it has ended.
    void letGo();

  private:
    pid_t child_ = -1;
    int release_ = -1; // the write end of the pipe the child waits on
    bool holding_ = false;
};

struct StepsUnderLock {
    int steps = 0;  // the write steps of the write (pc/write_steps.h)
    int locked = 0; // those taken while the lock of the lock file was held
};

// Runs the write, and looks before each of its steps whether the lock of the lock file at path
// is held (by the writer, as no other process takes it meanwhile).
StepsUnderLock stepsUnderLock(const std::filesystem::path& path,
                              const std::function<std::error_code()>& write);

} // namespace pc::testing
