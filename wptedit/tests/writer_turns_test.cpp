// The editor's write of YOURDATA.DAT holds the lock of the file's writers throughout, and a file
// that another writer (a planner adding waypoints) holds longer than the wait is told as a
// failed write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor_harness.h"
#include "pc/tests/lock_holder.h"
#include "pc/tests/temp_folder.h"
#include "pc/tests/write_faults.h"
#include "wptedit/yourdata_file.h"

namespace wptedit {
namespace {

// Every step of the write, from the new file to the last rename, is taken under the lock, so
// that a planner adding waypoints meanwhile waits until the editor's file is in place.
TEST(WriterTurns, EveryStepOfTheWriteIsTakenUnderTheLock) {
    pc::testing::TempFolder folder;
    pc::testing::writeBytes(folder / "YOURDATA.DAT", testing::fixture("canonical.dat"));
    pc::testing::writeBytes(folder / "YOURDATA.OLD", "an older backup");
    const pc::Disk disk(folder.path(), folder.path());
    EntryList list;
    list.entries.push_back(readEntry("\"NEW\",\"40.000\",\"100.000\",\"10\",\"-----\",\"12\""));
    const pc::testing::StepsUnderLock seen = pc::testing::stepsUnderLock(
        folder / "YOURDATA.LCK", [&] { return writeEntryList(disk, list); });
    EXPECT_GT(seen.steps, 0);
    EXPECT_EQ(seen.locked, seen.steps);
    EXPECT_EQ(pc::testing::readBytes(folder / "YOURDATA.DAT"), encodeEntryList(list));
    EXPECT_EQ(pc::testing::namesIn(folder.path()),
              (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD"}));
}

TEST(WriterTurns, AFileHeldLongerThanTheWaitIsAFailedWrite) {
    testing::EditorHarness pc;
    const std::string former = testing::fixture("canonical.dat");
    pc.withUserFile(former);
    pc::testing::LockHolder holder(pc.here() / "YOURDATA.LCK");
    ASSERT_TRUE(holder.holding());
    pc.key('V').key('E').key('D').type("1\r").key('E').key('W').key('Y');
    EXPECT_EQ(pc.runEditor(), 1);
    EXPECT_EQ(pc.trimmedRow(18),
              "         Disk error: changes NOT written, YOURDATA.DAT left as it was");
    EXPECT_EQ(pc.userFile(), former);
    holder.letGo();
    EXPECT_EQ(pc::testing::namesIn(pc.here()), std::vector<std::string>{"YOURDATA.DAT"});
}

} // namespace
} // namespace wptedit
