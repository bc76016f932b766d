// The temporary files of a file replacement: a write killed at any step may leave one, and the
// next write in that folder removes it; nothing but the suite's own leftovers ever goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "pc/disk.h"
#include "pc/temporary_files.h"
#include "pc/tests/temp_folder.h"
#include "pc/tests/write_faults.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using testing::InjectedFault;
using testing::namesIn;
using testing::TempFolder;
using testing::writeBytes;

// The number of a process that has ended and been reaped.
long goneProcess() {
    // The child has to be waited for as well as ended, because an unreaped process still holds its
    // number and would pass for a live one.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string temporaryName(long pid, const char* unique) {
    return ".corvella-" + std::to_string(pid) + "-" + unique;
}

void setChangedSecondsAgo(const fs::path& path, long seconds) {
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - seconds;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    // The time is set on the entry itself and not on the target of a link. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(TemporaryFiles, NamesCarryTheWritersProcess) {
    const std::string own = temporaryNamePattern();
    EXPECT_EQ(own, ".corvella-" + std::to_string(::getpid()) + "-XXXXXX");
    // A name counts only if it matches as a whole: the prefix with its dot, a process number
    // without a leading zero, and exactly six letters or digits with nothing after them. Anything
    // else gives -1, and so does a number of ten digits.
    const std::pair<std::string, long> cases[] = {
        {".corvella-1234-AbC9xz", 1234},
        {".corvella-1-zzzzzz", 1},
        {".corvella-AbC9xz", -1}, // no process: not a name this suite writes
        {".corvella-0123-AbC9xz", -1},
        {".corvella-12a4-AbC9xz", -1},
        {".corvella--AbC9xz", -1},
        {".corvella-1234-AbC9x", -1},
        {".corvella-1234-AbC9xz1", -1},
        {".corvella-1234-AbC9x!", -1},
        {".corvella-1234-AbC9xz.bak", -1},
        {".corvella-1234567890-AbC9xz", -1},
        {"corvella-1234-AbC9xz", -1},
        {".corvella-", -1},
        {"YOURDATA.DAT", -1},
    };
    for (const auto& [name, writer] : cases)
        EXPECT_EQ(temporaryFileWriter(name), writer) << name;
}

// Two kinds of file may go: one whose writer has ended, whatever its age, and one of a live writer
// unchanged for longer than leftoverAge. Everything else in the folder has to survive the write of
// A.DAT.
TEST(TemporaryFiles, AWriteRemovesOnlyTheLeftoversOfWritersThatAreGone) {
    TempFolder folder;
    TempFolder elsewhere;
    // The number comes from a process that has just ended, while process 1 serves below as one
    // that is running.
    const long gone = goneProcess();
    const std::string goneFile = temporaryName(gone, "aaaaaa");
    const std::string staleFile = temporaryName(1, "bbbbbb"); // a live process, long unchanged
    const std::string liveFile = temporaryName(1, "cccccc");  // a live process, writing now
    const std::string ownFile = temporaryName(::getpid(), "dddddd");
    const std::string goneFolder = temporaryName(gone, "eeeeee");
    const std::string goneLink = temporaryName(gone, "ffffff");
    for (const std::string& name : {goneFile, staleFile, liveFile, ownFile})
        writeBytes(folder / name, "partial");
    // The age is set after the writing, which would reset it. Twice leftoverAge puts the file well
    // past the limit.
    setChangedSecondsAgo(folder / staleFile, 2 * leftoverAge.count());
    fs::create_directory(folder / goneFolder);
    writeBytes(elsewhere / "TARGET", "kept");
    fs::create_symlink(elsewhere / "TARGET", folder / goneLink);
    // These are old enough to go, and two even carry the number of the ended process, but none has
    // the exact form of a temporary name.
    const std::vector<std::string> others = {".corvella-AbC9xz",
                                             temporaryName(gone, "gggggg") + ".bak", "YOURDATA.DAT",
                                             "corvella-" + std::to_string(gone) + "-hhhhhh"};
    for (const std::string& name : others) {
        writeBytes(folder / name, "user's");
        setChangedSecondsAgo(folder / name, 2 * leftoverAge.count());
    }
    // goneFile and staleFile are missing from this list, as they are the two that must disappear.
    // The folder and the link stay although their names match, since only regular files are
    // removed.
    std::vector<std::string> kept = {liveFile, ownFile, goneFolder, goneLink, "A.DAT"};
    kept.insert(kept.end(), others.begin(), others.end());
    // Giving a file to another user takes root, so this case is left out for other users.
    if (::geteuid() == 0) {
        // Another user's leftover is theirs to remove.
        const std::string foreign = temporaryName(gone, "iiiiii");
        writeBytes(folder / foreign, "partial");
        ASSERT_EQ(::chown((folder / foreign).c_str(), 65534, 65534), 0);
        kept.push_back(foreign);
    }
    std::sort(kept.begin(), kept.end());

    // No error means the replacement went through; the leftovers are removed in the course of this
    // call.
    EXPECT_FALSE(replaceFileAtomically(folder / "A.DAT", "new"));
    EXPECT_EQ(namesIn(folder.path()), kept);
    EXPECT_EQ(testing::contentOf(elsewhere / "TARGET"), "kept");
    // A file with this process's own number may belong to a write still under way, so its content
    // has to be untouched too.
    EXPECT_EQ(testing::contentOf(folder / ownFile), "partial");
}

TEST(TemporaryFiles, AWriterKilledAtAnyStepLeavesNothingAfterTheNextWrite) {
    const std::string former = "former content";
    const std::string newContent(100000, 'n');
    // Emplacing anew destroys the previous folder first, so each run starts with nothing but the
    // former A.DAT.
    std::optional<TempFolder> folder;
    auto target = [&] { return folder->path() / "A.DAT"; };
    testing::atEveryWriteStep(
        [&] {
            folder.emplace();
            writeBytes(target(), former);
        },
        [&] { return replaceFileAtomically(target(), newContent); },
        [&](const InjectedFault& fault) {
            // Faults that merely return an error are passed over; only runs in which the writer
            // was killed can leave its file behind.
            if (!fault.processEnded) return;
            SCOPED_TRACE(fault.description());
            // At these two steps the temporary file exists beside A.DAT, so two names are
            // expected. This shows that the clean-up below has something to remove.
            if (fault.step == WriteStep::write || fault.step == WriteStep::flush) {
                EXPECT_EQ(namesIn(folder->path()).size(), 2u) << "no temporary file was left";
            }
            // The next write is to another file, B.DAT, so the clean-up must cover the folder and
            // not just the leftovers of one target.
            EXPECT_FALSE(replaceFileAtomically(folder->path() / "B.DAT", "next"));
            EXPECT_EQ(namesIn(folder->path()), (std::vector<std::string>{"A.DAT", "B.DAT"}));
            auto content = testing::contentOf(target());
            // Depending on the step, the kill came before or after the new file took the name, but
            // a mixture or a part of the content is never accepted.
            EXPECT_TRUE(content == former || content == newContent);
        });
}

} // namespace
} // namespace pc
