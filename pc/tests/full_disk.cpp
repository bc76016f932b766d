/*
 * Runs a test's body in a forked child whose mounts are its own, and brings what happened there
 * back over a pipe. In the child, the folder's files are copied onto a small tmpfs, that copy is
 * bound over the folder's own path, and a filler file takes the spare room before the body runs.
 * The parent reads the pipe to its end, then waits for the child; the exit status decides whether
 * the bytes are a refusal's reason or a list of failures to record again. A cheaper trial of the
 * first steps, made once per process, tells whether such mounts are possible at all.
 */
#include "pc/tests/full_disk.h"

#include "pc/tests/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pc::testing {

namespace fs = std::filesystem;

namespace {

// The child's exit status when the full disk could not be made; the pipe holds the reason.
constexpr int setUpFailed = 3;

std::string lastErrorText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The text sits in the stream's buffer until the flush, so a refusal by the kernel shows only
// there; the result is therefore taken after it.
bool writeText(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

// Mounts of this process's own: as root a mount namespace, else one inside a user namespace in
// which this user is root. Mounts made from here on are seen by no other process.
std::optional<std::string> ownMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        // Read before unshare: inside a new user namespace without a mapping, both calls would
        // give the overflow ids instead of the real ones.
        uid_t uid = ::getuid();
        gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return lastErrorText(
                "no mount namespace of its own (neither root nor a user namespace)");
        // An unprivileged process may write gid_map only after setgroups is denied, so this order
        // is needed. For uid 1000 the map reads "0 1000 1": one id, 0 inside, standing for 1000
        // outside.
        if (!writeText("/proc/self/setgroups", "deny") ||
            !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return std::string("no user mapping in the user namespace");
    }
    // A new mount namespace can start with its mounts still shared with the old one; without this
    // step, the tmpfs and the bind mount could spread back to the rest of the machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return lastErrorText("the mounts cannot be made private");
    return std::nullopt;
}

std::optional<std::string> mountTiny(const fs::path& at, std::uintmax_t bytes) {
    std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return lastErrorText("no tmpfs can be mounted");
    return std::nullopt;
}

std::uintmax_t blocksFree(const fs::path& at) {
    struct statvfs info {};
    // On failure the largest value comes back, which matches no real request, so the check at the
    // end of fill reports it.
    if (::statvfs(at.c_str(), &info) != 0) return ~std::uintmax_t(0);
    return info.f_bavail;
}

// Takes all space of the file system at, then frees blocksLeft blocks of it.
std::optional<std::string> fill(const fs::path& at, std::size_t blocksLeft) {
    // The filler lies at the root of the tiny file system, beside "disk". Only "disk" is bound
    // over the folder, so the body never finds the filler among the folder's files.
    const fs::path filler = at / "filler";
    int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return lastErrorText("no filler file");
    const std::string block(fullDiskBlock(), 'f');
    off_t size = 0;
    for (;;) {
        ssize_t n = ::write(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        // A full disk is the expected end of this loop. Another write error ends it too, and the
        // count of free blocks below then tells whether the disk was really filled.
        if (n <= 0) break;
        size += n;
    }
    // Space comes back from the filler's end in whole blocks: with blocks of 4096 bytes, a filler
    // of 65536 and one block wanted, the file is cut to 61440.
    const off_t freed = static_cast<off_t>(blocksLeft * block.size());
    if (freed > size) {
        ::close(fd);
        return std::string("the tiny disk is smaller than the room asked for");
    }
    bool cut = ::ftruncate(fd, size - freed) == 0;
    ::close(fd);
    if (!cut) return lastErrorText("the filler cannot free the room asked for");
    if (blocksFree(at) != blocksLeft)
        return "the tiny disk has " + std::to_string(blocksFree(at)) + " blocks free, not " +
               std::to_string(blocksLeft);
    return std::nullopt;
}

// Each regular file counts as its whole blocks plus one, so an empty file counts one and a file of
// exactly one block counts two. Counting too much does no harm, since the filler takes the
// surplus.
std::uintmax_t bytesHeld(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += (entry.file_size() / fullDiskBlock() + 1) * fullDiskBlock();
    return bytes;
}

// Moves folder onto a tiny file system mounted at scratch and fills that.
std::optional<std::string> setUpFullDisk(const fs::path& folder, const fs::path& scratch,
                                         std::size_t blocksLeft) {
    if (auto refused = ownMounts()) return refused;
    // The 16 blocks on top are slack that the filler takes up, so that it grows larger than the
    // room it must give back.
    if (auto refused = mountTiny(scratch, bytesHeld(folder) + (blocksLeft + 16) * fullDiskBlock()))
        return refused;
    const fs::path disk = scratch / "disk";
    std::error_code ec;
    fs::create_directory(disk, ec);
    fs::copy(folder, disk, fs::copy_options::recursive, ec);
    if (ec) return "the folder cannot be copied onto the tiny disk: " + ec.message();
    // The bind comes after the copy because it hides the folder's original files. Afterwards the
    // body reaches the tiny disk under the same paths the parent uses.
    if (::mount(disk.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return lastErrorText("the tiny disk cannot be put in place of the folder");
    // Filling comes last: the copy above still needs the room.
    return fill(scratch, blocksLeft);
}

// A pipe may take only part of a long text in one write, so the rest is sent in further rounds; an
// error other than an interruption drops what is left.
void sendText(int pipe, std::string_view left) {
    while (!left.empty()) {
        ssize_t n = ::write(pipe, left.data(), left.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        left.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The failures as "file\nline\nmessage", each ended by a NUL.
void sendFailures(int pipe, const ::testing::TestPartResultArray& failures) {
    std::string report;
    for (int i = 0; i < failures.size(); ++i) {
        const ::testing::TestPartResult& part = failures.GetTestPartResult(i);
        // Successes and skips are recorded in the array as well; only failures are sent.
        if (!part.failed()) continue;
        report += std::string(part.file_name() ? part.file_name() : "") + '\n' +
                  std::to_string(part.line_number()) + '\n' + part.message() + '\0';
    }
    sendText(pipe, report);
}

// The child's part; its exit status. Nothing may leave it but through the pipe: an exception
// would go on to run the other tests in the child.
int runOnFullDisk(const fs::path& folder, const fs::path& scratch, std::size_t blocksLeft,
                  const std::function<void()>& body, int pipe) {
    std::optional<std::string> refused;
    try {
        refused = setUpFullDisk(folder, scratch, blocksLeft);
    } catch (const std::exception& error) {
        // A folder that does not exist ends up here, as the directory walk in bytesHeld throws;
        // the parent then tells it as a disk that could not be set up.
        refused = error.what();
    }
    if (refused) {
        sendText(pipe, *refused);
        return setUpFailed;
    }
    // The failures are kept here and told by the parent: those of this thread (a test's own
    // interception, inherited from the parent, would take them first) and those of any other.
    ::testing::TestPartResultArray failures;
    {
        using Reporter = ::testing::ScopedFakeTestPartResultReporter;
        Reporter keepOthers(Reporter::INTERCEPT_ALL_THREADS, &failures);
        Reporter keepThis(Reporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        try {
            body();
        } catch (const std::exception& error) {
            // Recorded while both reporters still stand, so an exception reaches the parent in the
            // same list as the body's other failures.
            ADD_FAILURE() << "exception: " << error.what();
        } catch (...) {
            ADD_FAILURE() << "an exception";
        }
    }
    sendFailures(pipe, failures);
    // The child leaves through _exit, which does not flush stdio; output of the body would be lost
    // without this.
    std::fflush(nullptr);
    // Zero even when the body failed: it means that the pipe holds a list of failures, possibly
    // empty.
    return 0;
}

// The end is seen only once no process holds the write end open, so the parent closes its own copy
// before calling this.
std::string readAll(int fd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

void reportFailures(const std::string& report) {
    std::istringstream parts(report);
    std::string part;
    // Splitting at NUL lets a message keep its line breaks. An empty report gives no part and so
    // records nothing.
    while (std::getline(parts, part, '\0')) {
        auto fileEnd = part.find('\n');
        // For "a.cpp\n42\ntext" the second line break ends the number; everything after it is the
        // message, further line breaks included.
        auto lineEnd = part.find('\n', fileEnd + 1);
        std::string file = part.substr(0, fileEnd);
        int line = std::atoi(part.substr(fileEnd + 1, lineEnd - fileEnd - 1).c_str());
        ADD_FAILURE_AT(file.c_str(), line) << "(on the full disk) " << part.substr(lineEnd + 1);
    }
}

} // namespace

// tmpfs hands out space in memory pages, hence the page size.
std::size_t fullDiskBlock() {
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

std::optional<std::string> fullDiskRefusal() {
    // The static makes the trial run on the first call only; later calls return the same answer.
    static const std::optional<std::string> refusal = [] {
        TempFolder folder;
        std::fflush(nullptr);
        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0) return std::optional(lastErrorText("no pipe"));
        pid_t child = ::fork();
        if (child < 0) {
            ::close(report[0]);
            ::close(report[1]);
            return std::optional(lastErrorText("no child process"));
        }
        if (child == 0) {
            ::close(report[0]);
            std::optional<std::string> refused = ownMounts();
            // The trial stops at a mounted tmpfs of 16 blocks: it neither binds nor fills, so
            // those steps can still fail in onFullDisk.
            if (!refused) refused = mountTiny(folder.path(), 16 * fullDiskBlock());
            if (refused) sendText(report[1], *refused);
            ::_exit(refused ? 1 : 0);
        }
        ::close(report[1]);
        // Read before waiting: a child blocked on a full pipe would never end if the parent waited
        // first.
        std::string reason = readAll(report[0]);
        ::close(report[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::optional<std::string>();
        return std::optional("a full disk cannot be made here: " + reason);
    }();
    return refusal;
}

void onFullDisk(const fs::path& folder, std::size_t blocksLeft, const std::function<void()>& body) {
    TempFolder scratch;
    // Text still buffered at the fork would be copied into the child and printed twice, as the
    // child flushes its streams too.
    std::fflush(nullptr);
    int report[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
    pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        FAIL() << lastErrorText("no child process");
    }
    if (child == 0) {
        ::close(report[0]);
        ::_exit(runOnFullDisk(folder, scratch.path(), blocksLeft, body, report[1]));
    }
    ::close(report[1]);
    std::string received = readAll(report[0]);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Three endings are told apart: no disk, a body that ran through, and anything else, such as a
    // signal or a body that calls _exit(9).
    if (WIFEXITED(status) && WEXITSTATUS(status) == setUpFailed)
        ADD_FAILURE() << "no full disk: " << received;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        reportFailures(received);
    else
        ADD_FAILURE() << "the child on the full disk ended with status " << status;
}

} // namespace pc::testing
