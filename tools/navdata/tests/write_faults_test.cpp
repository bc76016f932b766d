// The build's output files with a fault at each step of their writing: each file is its former
// content or its new one, whole, and a failed write is reported.
#include "build.hpp"
#include "pc/tests/read_only_folder.h"
#include "pc/tests/write_faults.h"
#include "temp_dir.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace navdata {
namespace {

using pc::testing::InjectedFault;

// The driver takes three functions: one prepares the folder, one writes, and one judges the
// result. They run again for each injected fault.
TEST(WriteFiles, EveryStepFailingOrEndingTheProcessLeavesEachFileWhole) {
    // Old and new contents differ in both letter and length, so a file that is cut short or mixed
    // from the two equals neither.
    const std::map<std::string, std::string> former = {{"AIRPORT1.DAT", std::string(900, 'a')},
                                                       {"NAVAIDS.DAT", std::string(800, 'n')}};
    const std::map<std::string, std::string> built = {{"AIRPORT1.DAT", std::string(950, 'A')},
                                                      {"NAVAIDS.DAT", std::string(850, 'N')}};
    std::optional<testing::TempDir> dir;
    std::string failure;
    auto steps = pc::testing::atEveryWriteStep(
        [&] {
            // Replacing the optional's value removes the folder of the previous round, so no
            // leftover of an earlier fault reaches this one.
            dir.emplace();
            for (const auto& [name, bytes] : former)
                dir->write(name, bytes);
        },
        [&] {
            // writeFiles reports by exception while the driver expects an error code, so the
            // exception is turned into one and its text kept for the checks.
            try {
                writeFiles(dir->path().string(), built);
            } catch (const std::runtime_error& error) {
                failure = error.what();
                return pc::testing::injectedError();
            }
            return std::error_code();
        },
        [&](const InjectedFault& fault) {
            SCOPED_TRACE(fault.description());
            // Holds for each file separately: after a fault between the two renames, one may be
            // new and the other still former.
            for (const auto& [name, bytes] : built) {
                auto content = pc::testing::contentOf(dir->path() / name);
                EXPECT_TRUE(content == former.at(name) || content == bytes) << name;
            }
            // A process that has ended reports nothing and cannot clean up, so the checks on the
            // error and on leftover files apply only when writeFiles returned or threw.
            if (fault.processEnded) return;
            if (fault.step == pc::WriteStep::folderFlush) {
                // After the rename the file has been written.
                EXPECT_FALSE(fault.reported);
            } else {
                EXPECT_EQ(fault.reported, pc::testing::injectedError());
                EXPECT_NE(failure.find("No space left on device"), std::string::npos) << failure;
            }
            // Every file is written before the first is renamed: a failed write changes none.
            if (fault.step != pc::WriteStep::rename && fault.step != pc::WriteStep::folderFlush) {
                for (const auto& [name, bytes] : former)
                    EXPECT_EQ(pc::testing::contentOf(dir->path() / name), bytes) << name;
            }
            // No temporary file may remain beside the two outputs.
            EXPECT_EQ(pc::testing::namesIn(dir->path()),
                      (std::vector<std::string>{"AIRPORT1.DAT", "NAVAIDS.DAT"}));
        });
    // Two files at five steps each. The count also shows that the faults really covered the whole
    // write.
    EXPECT_EQ(steps, 10u);
}

TEST(WriteFiles, AReadOnlyFolderKeepsTheFormerFilesAndSaysWhy) {
    testing::TempDir dir;
    dir.write("NAVAIDS.DAT", "former navaids");
    std::string failure;
    {
        // The inner block ends this object before the folder is examined and before TempDir has to
        // delete what is in it.
        pc::testing::ReadOnlyFolder readOnly(dir.path());
        try {
            writeFiles(dir.path().string(), {{"NAVAIDS.DAT", "new navaids"}});
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    }
    EXPECT_NE(failure.find("Permission denied"), std::string::npos) << failure;
    EXPECT_EQ(pc::testing::contentOf(dir.path() / "NAVAIDS.DAT"), "former navaids");
    EXPECT_EQ(pc::testing::namesIn(dir.path()), (std::vector<std::string>{"NAVAIDS.DAT"}));
}

TEST(WriteTableFile, EveryStepFailingOrEndingTheProcessLeavesTheFormerTableOrTheNewOne) {
    const std::string former = "a former table\n";
    const std::vector<Facility> facilities = {
        {DataSet::navaids, "ALB", "VORTAC", "42.7", "-73.8", "13", "115.30", "", "ALBANY", "", ""}};
    // The expected bytes come from writeTable itself, so this test is about how the file is
    // replaced and does not depend on the table's format.
    std::ostringstream table;
    writeTable(table, facilities);
    std::optional<testing::TempDir> dir;
    std::string failure;
    auto steps = pc::testing::atEveryWriteStep(
        [&] {
            dir.emplace();
            dir->write("us.csv", former);
        },
        [&] {
            try {
                writeTableFile(dir->file("us.csv"), facilities);
            } catch (const std::runtime_error& error) {
                failure = error.what();
                return pc::testing::injectedError();
            }
            return std::error_code();
        },
        [&](const InjectedFault& fault) {
            SCOPED_TRACE(fault.description());
            auto content = pc::testing::contentOf(dir->path() / "us.csv");
            if (fault.processEnded) {
                // With a single file there is no mixed state: the table is either the former or
                // the new one.
                EXPECT_TRUE(content == former || content == table.str());
                return;
            }
            if (fault.step == pc::WriteStep::folderFlush) {
                // By this step the rename is done, so the new table is in place and the call
                // counts as a success.
                EXPECT_FALSE(fault.reported);
                EXPECT_EQ(content, table.str());
            } else {
                // The whole message is compared, so it has to name the file as well as the reason.
                EXPECT_EQ(failure,
                          "cannot write " + dir->file("us.csv") + ": No space left on device");
                EXPECT_EQ(content, former);
            }
            EXPECT_EQ(pc::testing::namesIn(dir->path()), std::vector<std::string>{"us.csv"});
        });
    EXPECT_EQ(steps, 5u);
}

} // namespace
} // namespace navdata
