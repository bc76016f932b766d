// The file replacement under a fault at each of its steps: the former content or the new one
// is there, whole, and a failed step is reported.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pc/disk.h"
#include "pc/tests/temp_folder.h"
#include "pc/tests/write_faults.h"

namespace pc {
namespace {

using testing::InjectedFault;

// Recording lets each step go ahead, so the replacement really takes place. The order matters: the
// content is flushed before the rename puts it under the final name, and the folder is flushed
// once the new name is in it.
TEST(ReplaceFileAtomically, TakesTheFiveStepsInOrder) {
    testing::TempFolder folder;
    auto steps =
        testing::stepsOf([&] { return replaceFileAtomically(folder.path() / "A.DAT", "new"); });
    EXPECT_EQ(steps, (std::vector<WriteStep>{WriteStep::create, WriteStep::write, WriteStep::flush,
                                             WriteStep::rename, WriteStep::folderFlush}));
}

// Runs once with a former file and once without. An empty optional stands for no file, so
// comparing the content with former covers both cases.
TEST(ReplaceFileAtomically, EveryStepFailingOrEndingTheProcessLeavesOneWholeFile) {
    const std::string newContent(100000, 'n');
    for (std::optional<std::string> former :
         {std::optional<std::string>("former content"), std::optional<std::string>()}) {
        SCOPED_TRACE(former ? "replacing a file" : "creating a file");
        // emplace destroys the previous folder object and makes a new one for each prepare. target
        // is a lambda because the path has to be asked of the current one.
        std::optional<testing::TempFolder> folder;
        auto target = [&] { return folder->path() / "A.DAT"; };
        auto steps = testing::atEveryWriteStep(
            [&] {
                folder.emplace();
                if (former) testing::writeBytes(target(), *former);
            },
            [&] { return replaceFileAtomically(target(), newContent); },
            [&](const InjectedFault& fault) {
                SCOPED_TRACE(fault.description());
                auto content = testing::contentOf(target());
                if (fault.processEnded) {
                    // The end may fall before or after the rename, so either content is right. The
                    // names are not checked here, since an ended process cannot remove its
                    // temporary file.
                    EXPECT_TRUE(content == former || content == newContent);
                    return;
                }
                // A folder flush comes after the rename: the write has been done.
                if (fault.step == WriteStep::folderFlush) {
                    EXPECT_FALSE(fault.reported);
                    EXPECT_EQ(content, newContent);
                } else {
                    EXPECT_EQ(fault.reported, testing::injectedError());
                    // Until the rename is done the target is untouched: the former content, or no
                    // file at all.
                    EXPECT_EQ(content, former);
                }
                // Just the target or nothing: a temporary file left behind would show up as
                // another name.
                EXPECT_EQ(testing::namesIn(folder->path()),
                          content ? std::vector<std::string>{"A.DAT"} : std::vector<std::string>{});
            });
        // With no steps the check would never run and nothing could fail, so the count is tested
        // as well.
        EXPECT_EQ(steps, 5u);
    }
}

TEST(ReplaceFileAtomically, AWriteTheDiskCutsShortIsAFailureThatLeavesTheFormerFile) {
    // A file size limit makes the disk take only the first bytes, as a full disk does.
    testing::TempFolder folder;
    const auto target = folder.path() / "A.DAT";
    testing::writeBytes(target, "former content");
    // The limit holds for a whole process, and with the hard value lowered too an unprivileged one
    // could not raise it again, so a child takes it.
    pid_t child = ::fork();
    if (child == 0) {
        // By default SIGXFSZ ends the process. When it is ignored, writing past 4096 bytes fails
        // with EFBIG instead, which compares equal to file_too_large.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto error = replaceFileAtomically(target, std::string(100000, 'n'));
        ::_exit(error == std::errc::file_too_large ? 0 : 1);
    }
    // -1 does not read as a normal exit, so a failed waitpid fails the test.
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failure was not reported";
    EXPECT_EQ(testing::contentOf(target), "former content");
    EXPECT_EQ(testing::namesIn(folder.path()), std::vector<std::string>{"A.DAT"});
}

TEST(CreateFileAtomically, EveryStepFailingOrEndingTheProcessLeavesTheWholeFileOrNone) {
    const std::string content(100000, 'n');
    std::optional<testing::TempFolder> folder;
    auto target = [&] { return folder->path() / "SAMPLE.APL"; };
    auto steps = testing::atEveryWriteStep(
        [&] { folder.emplace(); }, [&] { return createFileAtomically(target(), content); },
        [&](const InjectedFault& fault) {
            SCOPED_TRACE(fault.description());
            auto written = testing::contentOf(target());
            if (fault.processEnded) {
                EXPECT_TRUE(!written || written == content);
                return;
            }
            // The folder flush is the one step after the rename, so a fault there leaves the new
            // file in place and is not reported.
            bool done = fault.step == WriteStep::folderFlush;
            EXPECT_EQ(fault.reported, done ? std::error_code() : testing::injectedError());
            EXPECT_EQ(written, done ? std::optional<std::string>(content) : std::nullopt);
            EXPECT_EQ(testing::namesIn(folder->path()),
                      done ? std::vector<std::string>{"SAMPLE.APL"} : std::vector<std::string>{});
        });
    EXPECT_EQ(steps, 5u);
}

TEST(CreateFileAtomically, AnEntryOfThatNameStaysAsItWas) {
    struct Existing {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const std::vector<Existing> cases = {
        {"a file", [](const auto& path) { testing::writeBytes(path, "the user's own"); }},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
        {"a link to nowhere",
         [](const auto& path) { std::filesystem::create_symlink("nowhere", path); }},
    };
    for (const Existing& existing : cases) {
        SCOPED_TRACE(existing.what);
        testing::TempFolder folder;
        const auto target = folder.path() / "SAMPLE.APL";
        existing.make(target);
        // symlink_status looks at the link itself, where status would follow the link to nowhere
        // and report not_found.
        auto before = std::filesystem::symlink_status(target).type();
        bool file = before == std::filesystem::file_type::regular;
        EXPECT_EQ(createFileAtomically(target, "the sample"), std::errc::file_exists);
        EXPECT_EQ(std::filesystem::symlink_status(target).type(), before);
        // Only the regular file has content to compare; for the others the type and the name are
        // checked.
        if (file) {
            EXPECT_EQ(testing::contentOf(target), "the user's own");
        }
        EXPECT_EQ(testing::namesIn(folder.path()), std::vector<std::string>{"SAMPLE.APL"});
    }
}

} // namespace
} // namespace pc
