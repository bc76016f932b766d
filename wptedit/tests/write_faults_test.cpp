// Writing all changes with a fault at each step: the temporary file, the backup YOURDATA.OLD
// and the final rename. YOURDATA.DAT is the former file or the new one, whole; YOURDATA.OLD is
// the older backup or the former file, whole; a failed write is told on the screen.
#include <gtest/gtest.h>

#include <optional>

#include "editor_harness.h"
#include "pc/tests/read_only_folder.h"
#include "pc/tests/write_faults.h"

namespace wptedit {
namespace {

using pc::testing::InjectedFault;
using testing::EditorHarness;

TEST(WriteAllChanges, EveryStepFailingOrEndingTheProcessLeavesWholeFiles) {
    const std::string former = testing::fixture("canonical.dat");
    const std::string olderBackup = "an older backup";
    std::string written;
    {
        EditorHarness pc;
        pc.withUserFile(former);
        pc.key('V').key('E').key('D').type("1\r").key('E').key('W').key('Y');
        ASSERT_EQ(pc.runEditor(), 0);
        written = pc.userFile();
        ASSERT_NE(written, former);
    }
    std::optional<EditorHarness> pc;
    int status = 0;
    auto steps = pc::testing::atEveryWriteStep(
        [&] {
            pc.emplace();
            pc->withUserFile(former);
            pc->writeFile(pc->here() / "YOURDATA.OLD", olderBackup);
            pc->key('V').key('E').key('D').type("1\r").key('E').key('W').key('Y');
        },
        [&] {
            status = pc->runEditor();
            return status == 1 ? pc::testing::injectedError() : std::error_code();
        },
        [&](const InjectedFault& fault) {
            SCOPED_TRACE(fault.description());
            auto content = pc::testing::contentOf(pc->here() / "YOURDATA.DAT");
            auto backup = pc::testing::contentOf(pc->here() / "YOURDATA.OLD");
            EXPECT_TRUE(backup == olderBackup || backup == former);
            if (fault.processEnded) {
                EXPECT_TRUE(content == former || content == written);
                return;
            }
            // A flush of the folder comes after a rename, which it cannot undo: the write goes on.
            if (fault.step == pc::WriteStep::folderFlush) {
                EXPECT_EQ(status, 0);
                EXPECT_EQ(content, written);
            } else {
                EXPECT_EQ(status, 1);
                EXPECT_EQ(pc->trimmedRow(18),
                          "         Disk error: changes NOT written, YOURDATA.DAT left as it was");
                EXPECT_EQ(content, former);
            }
            EXPECT_EQ(pc::testing::namesIn(pc->here()),
                      (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD"}));
        });
    // The temporary file (create, write, flush), the backup (five steps), the rename and the
    // flush of the folder.
    EXPECT_EQ(steps, 10u);
}

TEST(WriteAllChanges, AReadOnlyFolderLeavesTheFilesAndSaysSo) {
    const std::string former = testing::fixture("canonical.dat");
    EditorHarness pc;
    pc.withUserFile(former);
    pc.writeFile(pc.here() / "YOURDATA.OLD", "an older backup");
    pc.key('V').key('E').key('D').type("1\r").key('E').key('W').key('Y');
    pc::testing::ReadOnlyFolder readOnly(pc.here());
    EXPECT_EQ(pc.runEditor(), 1);
    EXPECT_EQ(pc.trimmedRow(18),
              "         Disk error: changes NOT written, YOURDATA.DAT left as it was");
    EXPECT_EQ(pc.userFile(), former);
    EXPECT_EQ(pc.backupFile(), "an older backup");
    EXPECT_EQ(pc::testing::namesIn(pc.here()),
              (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD"}));
}

} // namespace
} // namespace wptedit
