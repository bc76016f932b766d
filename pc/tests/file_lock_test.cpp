// The lock that makes two writers of one folder take turns, with real processes: a lock held by
// another process is waited for and told when the wait has passed, the lock file goes with its
// holder, and many processes taking it at once are inside one at a time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "pc/file_lock.h"
#include "pc/tests/lock_holder.h"
#include "pc/tests/temp_folder.h"
#include "pc/tests/write_faults.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::namesIn;
using testing::TempFolder;

TEST(FileLock, ALockHeldElsewhereIsToldAfterTheWaitAndHadOnceLetGo) {
    TempFolder folder;
    const fs::path path = folder / "YOURDATA.LCK";
    testing::LockHolder holder(path);
    ASSERT_TRUE(holder.holding());
    std::error_code error;
    EXPECT_FALSE(FileLock::take(path, 20ms, error));
    EXPECT_EQ(error, lockHeldError());
    EXPECT_EQ(error.message(), "held by another program");

    holder.letGo();
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{}); // the holder removed it
    {
        auto lock = FileLock::take(path, 0ms, error);
        ASSERT_TRUE(lock) << error.message();
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"YOURDATA.LCK"});
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{});
}

// A lock file left by a process that was killed holds no lock: it is taken, then removed.
TEST(FileLock, ALeftoverLockFileIsTakenAndRemoved) {
    TempFolder folder;
    testing::writeBytes(folder / "YOURDATA.LCK", "");
    std::error_code error;
    EXPECT_TRUE(FileLock::take(folder / "YOURDATA.LCK", 0ms, error));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{});
}

TEST(FileLock, ALockFileThatIsNoRegularFileIsRefusedAndLeft) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& path);
        const char* reason;
    };
    const Case cases[] = {
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "Not a regular file"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "Is a directory"},
        {"a link", [](const fs::path& p) { fs::create_symlink("elsewhere", p); },
         "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const fs::path path = folder / "YOURDATA.LCK";
        c.make(path);
        std::error_code error;
        EXPECT_FALSE(FileLock::take(path, 0ms, error)) << c.what;
        EXPECT_EQ(error.message(), c.reason) << c.what;
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"YOURDATA.LCK"}) << c.what;
        EXPECT_FALSE(fs::exists(folder / "elsewhere")) << c.what;
    }
}

// Sixteen processes take the lock twenty times each. Inside, each makes a marker file that
// must not exist yet and removes it before it lets go: two inside at once would find the
// other's marker. The lock file is removed and made anew all the while.
TEST(FileLock, ManyProcessesAreInsideOneAtATime) {
    TempFolder folder;
    const fs::path lockPath = folder / "YOURDATA.LCK";
    const fs::path marker = folder / "INSIDE";
    std::vector<pid_t> children;
    for (int i = 0; i < 16; ++i) {
        pid_t child = ::fork();
        if (child == 0) {
            for (int round = 0; round < 20; ++round) {
                std::error_code error;
                auto lock = FileLock::take(lockPath, 30s, error);
                if (!lock) ::_exit(2);
                int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                if (fd < 0) ::_exit(3);
                ::close(fd);
                ::usleep(200);
                if (::unlink(marker.c_str()) != 0) ::_exit(4);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{});
}

} // namespace
} // namespace pc
