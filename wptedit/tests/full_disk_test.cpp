// Writing all changes on a disk that is really full, or that has room for only part of the
// write: YOURDATA.DAT and YOURDATA.OLD stay byte for byte, no temporary file is left, and the
// editor tells of the disk error. With room enough the changes are written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_harness.h"
#include "pc/tests/full_disk.h"
#include "pc/tests/write_faults.h"

namespace wptedit {
namespace {

using pc::testing::contentOf;
using pc::testing::namesIn;
using testing::EditorHarness;

struct Room {
    const char* what;
    std::size_t entries;
    std::size_t blocksLeft;
};

class WriteOnAFullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        if (auto refusal = pc::testing::fullDiskRefusal()) GTEST_SKIP() << *refusal;
    }
    // Deletes entry 1 and writes all changes.
    static void deleteTheFirstAndWrite(EditorHarness& pc) {
        pc.key('V').key('E').key('D').type("1\r").key('E').key('W').key('Y');
    }
};

TEST_F(WriteOnAFullDisk, LeavesYourDataAndTheBackupAsTheyWere) {
    // A hundred entries take two blocks: the new file or the backup is then cut short.
    const Room rooms[] = {
        {"a full disk", 3, 0},
        {"room for part of the new file", 100, 1},
        {"room for the new file but not the backup", 100, 3},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.what);
        EditorHarness pc;
        pc.withEntries(room.entries);
        const std::string former = pc.userFile();
        ASSERT_GT(former.size(), room.blocksLeft ? pc::testing::fullDiskBlock() : 0);
        pc.writeFile(pc.here() / "YOURDATA.OLD", "an older backup");
        deleteTheFirstAndWrite(pc);
        pc::testing::onFullDisk(pc.here(), room.blocksLeft, [&] {
            EXPECT_EQ(pc.runEditor(), 1);
            EXPECT_EQ(pc.trimmedRow(18),
                      "         Disk error: changes NOT written, YOURDATA.DAT left as it was");
            EXPECT_EQ(contentOf(pc.here() / "YOURDATA.DAT"), former);
            EXPECT_EQ(contentOf(pc.here() / "YOURDATA.OLD"), "an older backup");
            EXPECT_EQ(namesIn(pc.here()),
                      (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD"}));
        });
    }
}

TEST_F(WriteOnAFullDisk, WithRoomEnoughWritesTheChanges) {
    EditorHarness pc;
    pc.withEntries(3);
    const std::string former = pc.userFile();
    deleteTheFirstAndWrite(pc);
    pc::testing::onFullDisk(pc.here(), 2, [&] {
        EXPECT_EQ(pc.runEditor(), 0);
        EXPECT_EQ(contentOf(pc.here() / "YOURDATA.OLD"), former);
        EXPECT_EQ(contentOf(pc.here() / "YOURDATA.DAT").value_or("").find("P1"), std::string::npos);
    });
}

} // namespace
} // namespace wptedit
