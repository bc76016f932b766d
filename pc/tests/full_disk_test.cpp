// The full disk the writers' tests run against: it is really full (or has the room asked for),
// the folder's files are there, the child's failures reach the test, and nothing of it is left
// once the child has ended. Then the file replacement itself on it.
#include "pc/tests/full_disk.h"

#include "pc/disk.h"
#include "pc/tests/temp_folder.h"
#include "pc/tests/write_faults.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace pc::testing {
namespace {

// What a raw write of that many bytes to a new file put there, and the error that stopped it.
struct RawWrite {
    std::size_t written = 0;
    int error = 0;
};

RawWrite writeNewFile(const std::filesystem::path& path, std::size_t bytes) {
    RawWrite result;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return {0, errno};
    const std::string data(bytes, 'x');
    while (result.written < bytes) {
        ssize_t n = ::write(fd, data.data() + result.written, bytes - result.written);
        if (n < 0) {
            result.error = errno;
            break;
        }
        result.written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return result;
}

class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        if (auto refusal = fullDiskRefusal()) GTEST_SKIP() << *refusal;
        writeBytes(folder / "OLD.DAT", "the former content\r\n");
    }
    TempFolder folder;
};

TEST_F(FullDisk, HasTheRoomAskedForAndTheFolderFilesOnIt) {
    struct Case {
        std::size_t blocksLeft;
        std::size_t written; // of a write of 3 blocks
    };
    const std::size_t block = fullDiskBlock();
    for (Case room : {Case{0, 0}, Case{1, block}, Case{2, 2 * block}}) {
        SCOPED_TRACE(std::to_string(room.blocksLeft) + " blocks left");
        onFullDisk(folder.path(), room.blocksLeft, [&] {
            EXPECT_EQ(contentOf(folder / "OLD.DAT"), "the former content\r\n");
            RawWrite raw = writeNewFile(folder / "NEW.DAT", 3 * block);
            EXPECT_EQ(raw.written, room.written);
            EXPECT_EQ(raw.error, ENOSPC);
        });
    }
}

TEST_F(FullDisk, LeavesNothingBehindOnceTheChildHasEnded) {
    onFullDisk(folder.path(), 1, [&] {
        writeBytes(folder / "OLD.DAT", "changed");
        writeBytes(folder / "NEW.DAT", "new");
        EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"NEW.DAT", "OLD.DAT"}));
    });
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"OLD.DAT"});
    EXPECT_EQ(contentOf(folder / "OLD.DAT"), "the former content\r\n");
}

std::filesystem::path reportedFolder;

TEST_F(FullDisk, FailuresInTheChildAreTheTestsFailures) {
    reportedFolder = folder.path();
    EXPECT_NONFATAL_FAILURE(onFullDisk(reportedFolder, 0, [] { ADD_FAILURE() << "seen there"; }),
                            "seen there");
    EXPECT_NONFATAL_FAILURE(onFullDisk(reportedFolder, 0, [] { ::_exit(9); }), "ended with status");
    EXPECT_NONFATAL_FAILURE(onFullDisk(reportedFolder / "none", 0, [] {}), "no full disk");
}

TEST_F(FullDisk, AReplacementThatDoesNotFitFailsAndLeavesTheFormerFile) {
    const std::size_t block = fullDiskBlock();
    for (std::size_t blocksLeft : {0u, 1u}) {
        SCOPED_TRACE(std::to_string(blocksLeft) + " blocks left");
        onFullDisk(folder.path(), blocksLeft, [&] {
            EXPECT_EQ(replaceFileAtomically(folder / "OLD.DAT", std::string(2 * block, 'n')),
                      std::errc::no_space_on_device);
            EXPECT_EQ(contentOf(folder / "OLD.DAT"), "the former content\r\n");
            EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"OLD.DAT"});
        });
    }
    onFullDisk(folder.path(), 1, [&] {
        EXPECT_FALSE(replaceFileAtomically(folder / "OLD.DAT", std::string(block, 'n')));
        EXPECT_EQ(contentOf(folder / "OLD.DAT"), std::string(block, 'n'));
    });
}

} // namespace
} // namespace pc::testing
