// The output file under a fault at each step of its replacement: the former file stays whole
// and no temporary file is left, a failure is reported, and a finished write replaces it.
#include "output_file.h"

#include "pc/tests/read_only_folder.h"
#include "pc/tests/temp_folder.h"
#include "pc/tests/write_faults.h"

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <thread>

namespace print {
namespace {

using pc::testing::InjectedFault;
using pc::testing::TempFolder;

// The former text is longer than the new one, so writing over it in place would leave its tail
// behind and match neither text.
TEST(OutputFile, EveryStepFailingOrEndingTheProcessLeavesTheFormerFileOrTheNewOne) {
    const std::string former = "a former print-out, longer than the new one\n";
    const std::string document = "%PDF-1.5 new\n";
    // Each run needs an untouched folder: emplace destroys the previous TempFolder before making
    // the next. The path therefore changes, which is why target is a lambda that works it out at
    // each call.
    std::optional<TempFolder> folder;
    auto target = [&] { return (*folder / "plan.pdf").string(); };
    auto steps = pc::testing::atEveryWriteStep(
        [&] {
            folder.emplace();
            pc::testing::writeBytes(target(), former);
        },
        [&] { return writeOutput(target(), document); },
        [&](const InjectedFault& fault) {
            SCOPED_TRACE(fault.description());
            auto content = pc::testing::contentOf(target());
            // A process that ended had no chance to clean up, so this branch returns before the
            // check for leftover files. Either text is right, depending on whether the end came
            // before or after the replacement, but a mixture is not.
            if (fault.processEnded) {
                EXPECT_TRUE(content == former || content == document);
                return;
            }
            if (fault.step == pc::WriteStep::folderFlush) {
                // After the rename the output has been written.
                EXPECT_FALSE(fault.reported);
                EXPECT_EQ(content, document);
            } else {
                // At the steps other than the folder flush the caller must get the injected error
                // itself, not a general one, and the former text must still be there.
                EXPECT_EQ(fault.reported, pc::testing::injectedError());
                EXPECT_EQ(content, former);
            }
            EXPECT_EQ(pc::testing::namesIn(folder->path()), std::vector<std::string>{"plan.pdf"});
        });
    // Pins the number of steps that were tried, so the checks above can't pass by never running. A
    // step added to or taken from the write changes this number.
    EXPECT_EQ(steps, 5u);
}

TEST(OutputFile, ANewFileIsCreatedAndAFormerOneReplacedWhole) {
    TempFolder folder;
    const std::string target = (folder / "out.txt").string();
    // An std::error_code is true when it holds an error, so ASSERT_FALSE here means that the write
    // succeeded.
    ASSERT_FALSE(writeOutput(target, "first, the longer one\n"));
    EXPECT_EQ(pc::testing::contentOf(target), "first, the longer one\n");
    ASSERT_FALSE(writeOutput(target, "second\n"));
    EXPECT_EQ(pc::testing::contentOf(target), "second\n");
    EXPECT_EQ(pc::testing::namesIn(folder.path()), std::vector<std::string>{"out.txt"});
}

TEST(OutputFile, ThroughALinkTheLinkedFileIsReplacedAndTheLinkKept) {
    TempFolder folder;
    pc::testing::writeBytes(folder / "real.pdf", "former");
    // The link's target is relative, so it counts from the folder of the link and not from the
    // current folder of the test.
    std::filesystem::create_symlink("real.pdf", folder / "link.pdf");
    ASSERT_FALSE(writeOutput((folder / "link.pdf").string(), "new"));
    // is_symlink looks at the link itself without following it, so a rename over the link would be
    // noticed here.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.pdf"));
    EXPECT_EQ(pc::testing::contentOf(folder / "real.pdf"), "new");
}

TEST(OutputFile, APipeNamedAsOutputIsWrittenToAndStaysAPipe) {
    TempFolder folder;
    const auto fifo = folder / "printer";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a pipe for writing normally waits until a reader opens it, so the reader needs a
    // thread of its own; in one thread the two would wait for each other.
    std::thread reader([&] { received = pc::testing::contentOf(fifo).value_or(""); });
    std::error_code written = writeOutput(fifo.string(), "to the pipe");
    // Join comes before any check: received may be read only once the reader has finished, and
    // destroying a thread that is still joinable ends the whole test program.
    reader.join();
    EXPECT_FALSE(written);
    EXPECT_EQ(received, "to the pipe");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(pc::testing::namesIn(folder.path()), std::vector<std::string>{"printer"});
}

TEST(OutputFile, AFolderOrAMissingFolderIsAFailureThatLeavesNothing) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    // A folder can't be replaced by a file. The comparison with std::errc goes by the meaning of
    // the error, whatever category the code comes from.
    EXPECT_EQ(writeOutput((folder / "sub").string(), "x"), std::errc::is_a_directory);
    EXPECT_EQ(writeOutput((folder / "none" / "out.pdf").string(), "x"),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(pc::testing::namesIn(folder.path()), std::vector<std::string>{"sub"});
    EXPECT_TRUE(pc::testing::namesIn(folder / "sub").empty());
}

TEST(OutputFile, AReadOnlyFolderIsAFailureThatKeepsTheFormerFile) {
    TempFolder folder;
    const std::string target = (folder / "plan.pdf").string();
    pc::testing::writeBytes(target, "former");
    std::error_code written;
    {
        // The guard lives only for the write, and is gone before the checks and before TempFolder
        // is destroyed. Folder permissions govern creating and renaming entries, not writing into
        // an existing file, so a write in place would not give the error expected below.
        pc::testing::ReadOnlyFolder readOnly(folder.path());
        written = writeOutput(target, "new");
    }
    EXPECT_EQ(written, std::errc::permission_denied);
    EXPECT_EQ(pc::testing::contentOf(target), "former");
    EXPECT_EQ(pc::testing::namesIn(folder.path()), std::vector<std::string>{"plan.pdf"});
}

} // namespace
} // namespace print
