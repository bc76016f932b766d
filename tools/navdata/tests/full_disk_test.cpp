// The tool's outputs on a disk that is really full, or that has room for only part of them:
// the write fails with its cause on standard error and status 1, every former file stays byte
// for byte, and no temporary file is left. With room enough the files are written.
#include "decoded_file.hpp"
#include "pc/tests/full_disk.h"
#include "pc/tests/write_faults.h"
#include "source_table.hpp"
#include "temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <stdexcept>
#include <sys/wait.h>

namespace navdata {
namespace {

using pc::testing::contentOf;
using pc::testing::namesIn;

const std::vector<std::string> outputNames = {"AIRPORT1.DAT", "AIRPORTX.DAT", "EAST", "MID",
                                              "NAVAIDS.DAT",  "US",           "WEST"};

std::map<std::string, std::string> formerOutputs() {
    std::map<std::string, std::string> former;
    for (const std::string& name : outputNames)
        former[name] = "the former " + name + "\r\n";
    return former;
}

struct BuildCase {
    const char* name;
    const char* table;
    std::size_t blocksLeft;
};

void PrintTo(const BuildCase& build, std::ostream* out) {
    *out << build.table << " with " << build.blocksLeft << " blocks left";
}

class BuildOnAFullDisk : public ::testing::TestWithParam<BuildCase> {
  protected:
    void SetUp() override {
        if (auto refusal = pc::testing::fullDiskRefusal()) GTEST_SKIP() << *refusal;
    }
};

TEST_P(BuildOnAFullDisk, FailsAndLeavesEveryFormerFile) {
    testing::TempDir work; // the messages, on the ordinary disk
    testing::TempDir out;
    const auto former = formerOutputs();
    for (const auto& [name, bytes] : former)
        out.write(name, bytes);
    pc::testing::onFullDisk(out.path(), GetParam().blocksLeft, [&] {
        const std::string command = std::string(NAVDATA_TOOL) + " build " NAVDATA_SOURCE_DIR "/" +
                                    GetParam().table + " " + out.path().string() + " 2> " +
                                    work.file("stderr");
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        const std::string message = contentOf(work.file("stderr")).value_or("");
        EXPECT_EQ(message.rfind("corvella-navdata: cannot write " + out.path().string() + "/", 0),
                  0u)
            << message;
        EXPECT_NE(message.find(": No space left on device\n"), std::string::npos) << message;
        for (const auto& [name, bytes] : former)
            EXPECT_EQ(contentOf(out.path() / name), bytes) << name;
        EXPECT_EQ(namesIn(out.path()), outputNames);
    });
}

// The whole table's files are larger than a block: with one block left the first is cut short
// while it is written; with twenty the first fits but the second does not.
INSTANTIATE_TEST_SUITE_P(Tables, BuildOnAFullDisk,
                         ::testing::Values(BuildCase{"full", "tests/golden/small.csv", 0},
                                           BuildCase{"roomForPartOfOne", "data/us.csv", 1},
                                           BuildCase{"roomForTheFirstOnly", "data/us.csv", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuildOnATinyDisk, WithRoomEnoughWritesAllFiles) {
    if (auto refusal = pc::testing::fullDiskRefusal()) GTEST_SKIP() << *refusal;
    testing::TempDir out;
    for (const auto& [name, bytes] : formerOutputs())
        out.write(name, bytes);
    // Each new file takes one block, and all are written before the former ones go.
    pc::testing::onFullDisk(out.path(), outputNames.size(), [&] {
        const std::string command = std::string(NAVDATA_TOOL) +
                                    " build " NAVDATA_SOURCE_DIR "/tests/golden/small.csv " +
                                    out.path().string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        for (const std::string& name : outputNames)
            EXPECT_EQ(contentOf(out.path() / name),
                      testing::readWholeFile(NAVDATA_SOURCE_DIR "/tests/golden/" + name))
                << name;
    });
}

TEST(ImportTableOnAFullDisk, FailsAndLeavesTheFormerTable) {
    if (auto refusal = pc::testing::fullDiskRefusal()) GTEST_SKIP() << *refusal;
    // More than a block of table.
    std::vector<Facility> facilities;
    for (int k = 0; k < 100; ++k)
        facilities.push_back({DataSet::navaids, "N" + std::to_string(k), "VORTAC", "42.7", "-73.8",
                              "13", "115.30", "", "ALBANY", "", ""});
    for (std::size_t blocksLeft : {0u, 1u}) {
        SCOPED_TRACE(std::to_string(blocksLeft) + " blocks left");
        testing::TempDir dir;
        dir.write("us.csv", "the former table\n");
        pc::testing::onFullDisk(dir.path(), blocksLeft, [&] {
            std::string failure;
            try {
                writeTableFile(dir.file("us.csv"), facilities);
            } catch (const std::runtime_error& error) {
                failure = error.what();
            }
            EXPECT_EQ(failure, "cannot write " + dir.file("us.csv") + ": No space left on device");
            EXPECT_EQ(contentOf(dir.path() / "us.csv"), "the former table\n");
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"us.csv"});
        });
    }
}

} // namespace
} // namespace navdata

namespace navdata {
namespace {

// `update` on a full disk: the new set does not fit, the install stops before COMMIT, and the
// drive keeps its former set whole, without a staging folder.
TEST(UpdateOnAFullDisk, FailsAndLeavesTheFormerSetWhole) {
    if (auto refusal = pc::testing::fullDiskRefusal()) GTEST_SKIP() << *refusal;
    const std::string fixtures = NAVDATA_SOURCE_DIR "/tests/fixtures/";
    for (std::size_t blocksLeft : {0u, 3u}) {
        SCOPED_TRACE(std::to_string(blocksLeft) + " blocks left");
        testing::TempDir work, drive;
        const auto former = formerOutputs();
        for (const auto& [name, bytes] : former)
            drive.write(name, bytes);
        pc::testing::onFullDisk(drive.path(), blocksLeft, [&] {
            const std::string command =
                std::string(NAVDATA_TOOL) + " update --nasr " + fixtures + "nasr --ourairports " +
                fixtures + "ourairports --wmm " NAVDATA_SOURCE_DIR "/data/WMM2025.COF --drive " +
                drive.path().string() + " >" + work.file("out") + " 2>" + work.file("err");
            const int status = std::system(command.c_str());
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
            const std::string message = contentOf(work.file("err")).value_or("");
            EXPECT_NE(message.find(": No space left on device\n"), std::string::npos) << message;
            EXPECT_EQ(message.find("unfinished"), std::string::npos) << message;
            for (const auto& [name, bytes] : former)
                EXPECT_EQ(contentOf(drive.path() / name), bytes) << name;
            EXPECT_EQ(namesIn(drive.path()), outputNames);
        });
    }
}

} // namespace
} // namespace navdata
