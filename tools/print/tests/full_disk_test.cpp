// corvella-print writing to a disk that is full, or that has room for only part of the
// document: the former output file stays byte for byte, no temporary file is left, and the
// failure is told with status 1. With room enough the output is replaced.
#include "pc/tests/full_disk.h"
#include "pc/tests/temp_folder.h"
#include "pc/tests/write_faults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace {

using pc::testing::contentOf;
using pc::testing::namesIn;
using pc::testing::TempFolder;

// Two pages of printer output: the text or PDF of it takes more than one block of the disk.
std::string twoPagesOfPrinterBytes() {
    std::string bytes;
    for (int line = 1; line <= 70; ++line)
        bytes += "line " + std::to_string(line) + " " + std::string(70, 'x') + "\r\n";
    return bytes;
}

struct Output {
    const char* name;
    const char* options;
    const char* fileName;
};

struct Room {
    const char* name;
    std::size_t blocksLeft;
};

void PrintTo(const Output& output, std::ostream* out) {
    *out << output.name;
}
void PrintTo(const Room& room, std::ostream* out) {
    *out << room.blocksLeft << " blocks left";
}

class PrintOnAFullDisk : public ::testing::TestWithParam<std::tuple<Output, Room>> {
  protected:
    void SetUp() override {
        if (auto refusal = pc::testing::fullDiskRefusal()) GTEST_SKIP() << *refusal;
    }
};

TEST_P(PrintOnAFullDisk, FailsAndLeavesTheFormerOutput) {
    const auto& [output, room] = GetParam();
    TempFolder work; // input and messages, on the ordinary disk
    TempFolder disk; // the output's folder, made full
    pc::testing::writeBytes(work / "LPT1", twoPagesOfPrinterBytes());
    const std::string former = "the former print-out\n";
    const auto target = disk / output.fileName;
    pc::testing::writeBytes(target, former);
    pc::testing::onFullDisk(disk.path(), room.blocksLeft, [&] {
        std::string command = std::string(CORVELLA_PRINT) + " " + output.options + " -o " +
                              target.string() + " " + (work / "LPT1").string() + " 2> " +
                              (work / "stderr").string();
        int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(contentOf(work / "stderr"), "corvella-print: cannot write " + target.string() +
                                                  ": No space left on device\n");
        EXPECT_EQ(contentOf(target), former);
        EXPECT_EQ(namesIn(disk.path()), std::vector<std::string>{output.fileName});
    });
}

INSTANTIATE_TEST_SUITE_P(Writes, PrintOnAFullDisk,
                         ::testing::Combine(::testing::Values(Output{"pdf", "", "plan.pdf"},
                                                              Output{"text", "--text", "plan.txt"}),
                                            ::testing::Values(Room{"full", 0},
                                                              Room{"roomForPart", 1})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST(PrintOnATinyDisk, WithRoomEnoughReplacesTheFormerOutput) {
    if (auto refusal = pc::testing::fullDiskRefusal()) GTEST_SKIP() << *refusal;
    TempFolder work;
    TempFolder disk;
    pc::testing::writeBytes(work / "LPT1", twoPagesOfPrinterBytes());
    pc::testing::writeBytes(disk / "plan.pdf", "the former print-out\n");
    pc::testing::onFullDisk(disk.path(), 8, [&] {
        std::string command = std::string(CORVELLA_PRINT) + " -o " + (disk / "plan.pdf").string() +
                              " " + (work / "LPT1").string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(contentOf(disk / "plan.pdf").value_or("").rfind("%PDF-", 0), 0u);
        EXPECT_EQ(namesIn(disk.path()), std::vector<std::string>{"plan.pdf"});
    });
}

} // namespace
