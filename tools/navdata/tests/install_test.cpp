// Installing a set with a fault at each step of its writing, and the process ended at each
// step: `check` finds what an interrupted install left, and the next update completes it (or
// rolls it back), so that drive B: always ends with one whole set.
#include "command_support.hpp"
#include "data_set.hpp"
#include "install.hpp"
#include "pc/tests/write_faults.h"
#include "temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sys/wait.h>

namespace navdata {
namespace {

using pc::testing::contentOf;
using pc::testing::InjectedFault;
using pc::testing::namesIn;

// The parsed date is dereferenced without a check, so only literals that parse as a date may be
// passed.
formats::Date day(const char* iso) {
    return *formats::parseIsoDate(iso);
}

// Builds the files of a set in memory, through the same buildSet as a real update. The two sets
// below are made during static initialization, before any test runs, and the tests only read them.
FileSet setOf(std::vector<Facility> facilities, bool withDetails, const char* built) {
    // Left empty, this tells buildSet that there are no airport details at all, which is not the
    // same as a list with no airport in it.
    std::optional<std::vector<formats::AirportDetails>> details;
    if (withDetails) {
        formats::AirportDetails bos;
        bos.ident = "BOS";
        bos.publishedIdent = "KBOS";
        bos.name = "LOGAN";
        bos.frequencies = {{"TWR", 128.8f, "TOWER"}};
        details = std::vector<formats::AirportDetails>{bos};
    }
    formats::NavdataInfo description;
    description.sources = {"a test source"};
    description.magneticModel = "WMM2025 for 2027.0";
    BuildResult set = buildSet(facilities, details, description, day(built));
    // A refused facility would be missing from the set without notice, and the tests would then
    // compare drives with a smaller set than the one written here.
    EXPECT_TRUE(set.refusals.empty());
    return set.files;
}

// The two sets differ in content and not only in date: ALB goes from 115.30 to 115.40, the
// elevation of KBOS from 20 to 19, and XQV is added. A file of one set can therefore be told from
// its counterpart in the other by its bytes.
const FileSet formerSet = setOf({{DataSet::navaids, "ALB", "VORTAC", "42.74727778", "-73.80319444",
                                  "13", "115.30", "", "ALBANY", "", ""},
                                 {DataSet::airport1, "KBOS", "AIRPORT", "42.3643", "-71.005203",
                                  "14", "", "20", "LOGAN", "", ""}},
                                true, "2026-07-09");
// Built without airport details, so installing it over formerSet also has to take a file away.
const FileSet newSet = setOf(
    {{DataSet::navaids, "ALB", "VORTAC", "42.74727778", "-73.80319444", "13", "115.40", "",
      "ALBANY", "", ""},
     {DataSet::navaids, "XQV", "VOR-DME", "42.5", "-72.5", "13", "113.85", "", "TESTVILLE", "", ""},
     {DataSet::airport1, "KBOS", "AIRPORT", "42.3643", "-71.005203", "14", "", "19", "LOGAN", "",
      ""}},
    false, "2026-08-06");

// Names come in the order of the FileSet. holdsExactly compares them as a list with namesIn, so
// the order counts as well as the names.
std::vector<std::string> namesOf(const FileSet& set) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : set)
        names.push_back(name);
    return names;
}

// The drive holds exactly that set, and nothing else.
::testing::AssertionResult holdsExactly(const testing::TempDir& drive, const FileSet& set) {
    // The names are compared first, so that a staging folder left behind fails the check even when
    // every file of the set is right.
    if (namesIn(drive.path()) != namesOf(set))
        return ::testing::AssertionFailure() << "other names in the drive";
    for (const auto& [name, bytes] : set)
        if (contentOf(drive.path() / name) != bytes)
            return ::testing::AssertionFailure() << name << " is not that of the set";
    // Equal bytes show that the files are those of the set; this also asks the check of the
    // installed set itself, so that the two cannot disagree unnoticed.
    if (!faultsOfInstalledSet(drive.path()).empty())
        return ::testing::AssertionFailure() << faultsOfInstalledSet(drive.path()).front();
    return ::testing::AssertionSuccess();
}

// The outcome of one run of the tool: its exit status, or -1 if there was no normal exit, and its
// standard output and error output together.
struct ToolRun {
    int status;
    std::string out;
};

// Runs the tool as a separate process through the shell. Its output goes to a file in the work
// folder and not on the drive, where it would count as a foreign name. Each run overwrites that
// file, so the text is read before returning.
ToolRun runTool(const testing::TempDir& work, const std::string& arguments) {
    const std::string command =
        std::string(NAVDATA_TOOL) + " " + arguments + " >" + work.file("out") + " 2>&1";
    const int status = std::system(command.c_str());
    // The status from std::system has to be unpacked before it can be compared with an exit code.
    // The output file can be read even if the tool printed nothing, because the shell creates it
    // for the redirection.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *contentOf(work.file("out"))};
}

// The three functions passed below prepare a drive, install on it and judge what the fault left.
// They share the drive and the text of the last failure.
TEST(Install, AnInterruptionAtAnyStepIsFoundAndTheNextUpdateEndsWithOneWholeSet) {
    std::optional<testing::TempDir> drive;
    testing::TempDir work;
    std::string failure;
    // The number of steps is kept to prove at the end that each write of the install was reached.
    // For a set of 8 files the formula gives 9 * 5 + 8 * 2 + 1 = 62, so a write added to or
    // dropped from installSet shows up there.
    const std::size_t steps = pc::testing::atEveryWriteStep(
        [&] {
            // A new folder for each fault, so that nothing left by the one before can influence
            // the result.
            drive.emplace();
            for (const auto& [name, bytes] : formerSet)
                drive->write(name, bytes);
        },
        [&] {
            // The exception is turned into the error code that the fault driver expects, and its
            // text is kept for the checks. A run that succeeds leaves the older text in place, so
            // the checks read it only where the install must have failed.
            try {
                // AIRPORTS.INF is named because newSet has no such file: one left from the former
                // set would describe other data. The comparisons with newSet below fail if it
                // stays.
                installSet(drive->path(), newSet, {"AIRPORTS.INF"});
            } catch (const std::runtime_error& error) {
                failure = error.what();
                return pc::testing::injectedError();
            }
            return std::error_code();
        },
        [&](const InjectedFault& fault) {
            SCOPED_TRACE(fault.description());
            // Looked up before anything repairs the drive, since the result decides which outcome
            // is the right one: none, a committed update or one that was not committed.
            const auto unfinished = findUnfinishedUpdate(drive->path());
            // Every file is always the former one or the new one, whole.
            for (const std::string& name : setFileNames()) {
                auto content = contentOf(drive->path() / name);
                // The count comes first because `at` throws for a name that the set does not hold.
                const bool former = formerSet.count(name) && content == formerSet.at(name);
                const bool next = newSet.count(name) && content == newSet.at(name);
                // A file may be absent only if the new set does not have it, as with AIRPORTS.INF
                // once it is removed. A missing NAVAIDS.DAT fails here at every step.
                EXPECT_TRUE(former || next || (!content && !newSet.count(name))) << name;
            }
            // Here the step failed but the process lived on, so the install had the chance to
            // clean up or to say what is left.
            if (!fault.processEnded) {
                if (fault.step == pc::WriteStep::folderFlush && !fault.reported) {
                    EXPECT_TRUE(holdsExactly(*drive, newSet)); // a flush failing changes nothing
                    return;
                }
                // The cause reported by the system has to reach the message of the exception, and
                // not just the fact that the install failed.
                EXPECT_NE(failure.find("No space left on device"), std::string::npos) << failure;
                if (!unfinished) {
                    // Failed before COMMIT: the former set, and nothing of the new one.
                    EXPECT_TRUE(holdsExactly(*drive, formerSet));
                    return;
                }
                // After an error, only a committed update may stay behind. Files may already have
                // been replaced by then, so the way out is forward, from the staged files, and not
                // back.
                EXPECT_TRUE(unfinished->committed);
                EXPECT_NE(failure.find("the update is unfinished"), std::string::npos) << failure;
                EXPECT_TRUE(finishUnfinishedUpdate(drive->path()));
                EXPECT_TRUE(holdsExactly(*drive, newSet));
                return;
            }
            // Ended: `check` names what was left, the next update finishes it.
            if (!unfinished) {
                // Only the flush of the drive's folder after the last rename was left.
                EXPECT_TRUE(holdsExactly(*drive, newSet));
                return;
            }
            // `check` runs before `update`, because the update removes the traces that are to be
            // reported.
            const ToolRun check = runTool(work, "check --drive " + drive->path().string());
            EXPECT_EQ(check.status, 1) << check.out;
            // Tells apart the two states before COMMIT: new files already staged, or a staging
            // folder that was made and is still empty. Each has its own wording in both commands.
            const bool staged = !unfinished->waiting.empty();
            EXPECT_NE(check.out.find(unfinished->committed ? "interrupted while it installed"
                                     : staged ? "interrupted before it installed anything"
                                              : "behind with no new file in it"),
                      std::string::npos)
                << check.out;
            // No source is given, so all this run can do is settle the interrupted update.
            const ToolRun update = runTool(work, "update --drive " + drive->path().string());
            EXPECT_EQ(update.status, 0) << update.out;
            EXPECT_NE(update.out.find(unfinished->committed ? "was completed"
                                      : staged              ? "was rolled back"
                                                            : "was removed"),
                      std::string::npos)
                << update.out;
            // COMMIT alone decides the direction: with it the drive moves on to the new set,
            // without it the former set stays, however many files were staged.
            EXPECT_TRUE(holdsExactly(*drive, unfinished->committed ? newSet : formerSet));
            EXPECT_EQ(runTool(work, "check --drive " + drive->path().string()).status, 0);
        });
    // Each staged file and COMMIT: create, write, flush, rename, folder flush; then the renames
    // into place, each with its folder flush, and the flush of the drive at the end.
    EXPECT_EQ(steps, (newSet.size() + 1) * 5 + newSet.size() * 2 + 1);
}

// Finishing an update deletes and renames files, so it must refuse a staging folder whose content
// it cannot account for.
TEST(Install, ADamagedOrForeignStagingFolderIsNotTouched) {
    testing::TempDir drive;
    for (const auto& [name, bytes] : formerSet)
        drive.write(name, bytes);
    std::filesystem::create_directory(drive.path() / stagingFolderName);
    drive.write(std::string(stagingFolderName) + "/notes.txt", "the user's own");
    EXPECT_THROW(finishUnfinishedUpdate(drive.path()), std::runtime_error);
    EXPECT_EQ(contentOf(drive.path() / stagingFolderName / "notes.txt"), "the user's own");

    // A staged file that is not what COMMIT lists is never installed.
    std::filesystem::remove(drive.path() / stagingFolderName / "notes.txt");
    // The foreign file is gone by now, so the refusal below can only come from the staged file,
    // whose bytes do not agree with the install line of COMMIT.
    drive.write(std::string(stagingFolderName) + "/NAVAIDS.DAT", "not the new navaids");
    drive.write(std::string(stagingFolderName) + "/COMMIT",
                "Corvella navigation data update, layout 1\ninstall NAVAIDS.DAT 882 0a1b2c3d\n");
    try {
        finishUnfinishedUpdate(drive.path());
        // This records the failure without leaving the test, so the comparison of NAVAIDS.DAT
        // below still runs.
        ADD_FAILURE() << "a damaged file was installed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("is damaged"), std::string::npos) << e.what();
    }
    EXPECT_EQ(contentOf(drive.path() / "NAVAIDS.DAT"), formerSet.at("NAVAIDS.DAT"));
}

// On disk, an update at work looks just like an interrupted one. Only the lock tells them apart,
// so both commands have to try it before they judge the staging folder.
TEST(Install, AnUpdateRunningNowIsNeitherDisturbedNorMistakenForAnInterruptedOne) {
    testing::TempDir drive, work;
    for (const auto& [name, bytes] : formerSet)
        drive.write(name, bytes);
    std::filesystem::create_directory(drive.path() / stagingFolderName);
    // A staged file without COMMIT is what an update would otherwise roll back, which here would
    // pull the file from under the running one.
    drive.write(std::string(stagingFolderName) + "/NAVAIDS.DAT", newSet.at("NAVAIDS.DAT"));
    {
        // The lock lasts until the end of this block. The test process holds it while the tool
        // runs as another process, as with two real updates.
        const auto running = DriveLock::exclusive(drive.path()); // as an update holds it
        ASSERT_TRUE(running);
        // Even a reader is turned away while the exclusive lock is held.
        EXPECT_FALSE(DriveLock::shared(drive.path()));
        const ToolRun check = runTool(work, "check --drive " + drive.path().string());
        EXPECT_EQ(check.status, 1);
        EXPECT_NE(check.out.find("An update of drive B: is running now"), std::string::npos)
            << check.out;
        const ToolRun second = runTool(work, "update --drive " + drive.path().string());
        EXPECT_EQ(second.status, 1);
        EXPECT_NE(second.out.find("another update of drive B: (" + drive.path().string() +
                                  ") is running"),
                  std::string::npos)
            << second.out;
        // The refused update must not have rolled back the files of the one that holds the lock.
        EXPECT_TRUE(std::filesystem::exists(drive.path() / stagingFolderName / "NAVAIDS.DAT"));
    }
    // Once it has gone (here: without finishing), what it left is an interrupted update.
    EXPECT_NE(runTool(work, "check --drive " + drive.path().string())
                  .out.find("interrupted before it installed anything"),
              std::string::npos);
}

TEST(Install, CheckFindsFilesChangedAfterTheInstall) {
    testing::TempDir drive, work;
    for (const auto& [name, bytes] : newSet)
        drive.write(name, bytes);
    // The untouched set passes first, so the faults found below come from the changes and not from
    // the way the set was written.
    EXPECT_EQ(runTool(work, "check --drive " + drive.path().string()).status, 0);
    drive.write("AIRPORTS.INF", "Corvella airport details, layout 1\r\n");
    // This file is well formed and merely belongs to another set, so only the comparison with
    // NAVDATA.TXT can find it out. AIRPORTS.INF above is the opposite case: a file that the set
    // does not have at all.
    drive.write("NAVAIDS.DAT", formerSet.at("NAVAIDS.DAT"));
    const ToolRun check = runTool(work, "check --drive " + drive.path().string());
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("FAULT: NAVAIDS.DAT is not the file NAVDATA.TXT describes"),
              std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("FAULT: AIRPORTS.INF is not of the set NAVDATA.TXT describes"),
              std::string::npos)
        << check.out;
    std::filesystem::remove(drive.path() / "NAVDATA.TXT");
    EXPECT_NE(runTool(work, "check --drive " + drive.path().string()).out.find("no NAVDATA.TXT"),
              std::string::npos);
}

} // namespace
} // namespace navdata
