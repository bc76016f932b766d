// The planner's writes (an airplane file, DEFAULT.DAT) with a fault at each step of the file
// replacement: the former file or the new one is there, whole, and a failed write ends in the
// failure report.
#include <gtest/gtest.h>

#include <optional>

#include "corvella/shell/planner_services.h"
#include "corvella/waypoints/user_file_append.h"
#include "pc/tests/write_faults.h"
#include "planner_fixture.h"
#include "route_files_fixture.h"

namespace corvella {
namespace {

using pc::testing::InjectedFault;
using testing::Planner;

// One write of the planner: the keys that cause it and the bytes the file must hold when it is
// done.
struct PlannerWrite {
    const char* what;
    const char* fileName;
    const char* keys; // from the title panel on
    std::string newContent;
};

// A second airplane file, put in place for each run so that the second write has another name to
// store in DEFAULT.DAT.
const std::string otherBytes =
    "OTHER.APL\r 1  2  3  4  5  6  .1  .2  .3 \rON\rOFF\rON\rOFF\rON\rOFF\r\n";

TEST(PlannerWrites, EveryStepFailingOrEndingTheProcessLeavesOneWholeFile) {
    const PlannerWrite writes[] = {
        {"an edited airplane file", "SAMPLE.APL", "LE ESAMPLE\rB125\rWy",
         "SAMPLE.APL\r 80  125  650  500  53  1.4  .175  .14  .1 \rON\rON\rON\rOFF\rON\rOFF\r\n"},
        {"the start-up file", "DEFAULT.DAT", "LE NOTHER\r ", "OTHER.APL\r\n"},
    };
    for (const PlannerWrite& write : writes) {
        SCOPED_TRACE(write.what);
        // Held outside the three functions below because they share it; the first one builds a new
        // planner for each fault, so no run sees files left by the one before.
        std::optional<Planner> pc;
        std::string former;
        // The first function prepares a run, the second performs the write and returns the error
        // it ended in, and the third checks the files after the fault.
        auto steps = pc::testing::atEveryWriteStep(
            [&] {
                pc.emplace();
                pc->writeFile(pc->here() / "OTHER.APL", otherBytes);
                // Read before the keys are run, as the content a failed write must leave behind.
                former = pc->readFile(pc->here() / write.fileName);
                pc->type(write.keys);
            },
            [&] {
                pc->start();
                // start() gives no error code for the write, so the failure report on the top row
                // stands for it.
                return pc->trimmedRow(1).starts_with("Program failure")
                           ? pc::testing::injectedError()
                           : std::error_code();
            },
            [&](const InjectedFault& fault) {
                SCOPED_TRACE(fault.description());
                auto content = pc::testing::contentOf(pc->here() / write.fileName);
                // If the process ends at a step, either whole content is right. The check of the
                // file names is skipped too, since nothing could tidy up a half-made copy.
                if (fault.processEnded) {
                    EXPECT_TRUE(content == former || content == write.newContent);
                    return;
                }
                // A folder flush comes after the rename: the write has been done.
                if (fault.step == pc::WriteStep::folderFlush) {
                    // The new content is already under its final name, so a failed flush of the
                    // folder is not passed on as an error.
                    EXPECT_FALSE(fault.reported);
                    EXPECT_EQ(content, write.newContent);
                } else {
                    EXPECT_EQ(pc->trimmedRow(1), "Program failure: Cannot write " +
                                                     std::string(write.fileName) +
                                                     ": No space left on device");
                    EXPECT_EQ(content, former);
                }
                // Exactly the three known names: a write that failed must also have removed its
                // temporary file.
                EXPECT_EQ(pc::testing::namesIn(pc->here()),
                          (std::vector<std::string>{"DEFAULT.DAT", "OTHER.APL", "SAMPLE.APL"}));
            });
        // Guards the test itself: with a changed number of steps, the checks above would no longer
        // cover what they describe.
        EXPECT_EQ(steps, 5u);
        // A last run without any fault shows that the keys do lead to the new content.
        pc.emplace();
        pc->writeFile(pc->here() / "OTHER.APL", otherBytes);
        pc->type(write.keys);
        pc->start();
        EXPECT_EQ(pc->readFile(pc->here() / write.fileName), write.newContent);
    }
}

TEST(UserFileAppendWrites, EveryStepFailingOrEndingTheProcessLeavesWholeFiles) {
    const std::string former = "\"HOME \",\"40.000\",\" 75.000\",\" 12\",\"-----\",\"    \"\r\n";
    const std::string older = "an older backup\r\n";
    const std::string added =
        former + "\"FARM\",\"42.220\",\"71.010\",\"14\",\"-----\",\"540\"\r\n";
    std::optional<pc::testing::ScriptedMachine> pc;
    ProgramState state;
    PlannerServices services;
    bool wasAdded = false;
    // The append replaces two files in turn, the backup first and then YOURDATA.DAT, so a fault
    // may fall between the two.
    auto steps = pc::testing::atEveryWriteStep(
        [&] {
            pc.emplace();
            pc->writeFile(pc->here() / "YOURDATA.DAT", former);
            pc->writeFile(pc->here() / "YOURDATA.OLD", older);
            // Starts from an empty state; otherwise waypoints still queued after a failed run
            // would be added twice in the next one.
            state = ProgramState();
            state.pendingUserWaypoints.queue({"FARM", "42.220", "71.010", " 14", "-----", "540"});
            // Answers the message that waits for any key.
            pc->type(" ");
        },
        [&] {
            pc->run([&](pc::Machine& machine) {
                wasAdded = appendPendingToUserFile(services.contextFor(machine, state));
            });
            return wasAdded ? std::error_code() : pc::testing::injectedError();
        },
        [&](const InjectedFault& fault) {
            SCOPED_TRACE(fault.description());
            auto content = pc::testing::contentOf(pc->here() / "YOURDATA.DAT");
            auto backup = pc::testing::contentOf(pc->here() / "YOURDATA.OLD");
            EXPECT_TRUE(content == former || content == added);
            // Checked apart from the content above: between the two renames, both files hold the
            // former bytes. What must not occur is a mixed or shortened file.
            EXPECT_TRUE(backup == older || backup == former);
            if (fault.processEnded) return;
            // The flush of the folder comes after the last rename: the waypoints are added.
            if (fault.step == pc::WriteStep::folderFlush) {
                EXPECT_TRUE(wasAdded);
                EXPECT_EQ(content, added);
                EXPECT_EQ(backup, former);
            } else {
                EXPECT_FALSE(wasAdded);
                EXPECT_EQ(pc->trimmedRow(4), "Waypoints NOT added, YOURDATA.DAT unchanged (No "
                                             "space left on device)--any key");
                // Nothing is asked of the backup here beyond the check above, because the failing
                // step may be the rename that follows its replacement.
                EXPECT_EQ(content, former);
                // The waypoint stays queued after a failure, so it is not lost to the user.
                EXPECT_FALSE(state.pendingUserWaypoints.empty());
            }
            // Neither COPY nor the spare copy may remain.
            EXPECT_EQ(pc::testing::namesIn(pc->here()),
                      (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD"}));
        });
    // COPY (create, write, flush), the spare copy of the former file (the same three), its
    // rename to YOURDATA.OLD, the rename of COPY, the flush of the folder.
    EXPECT_EQ(steps, 9u);
}

TEST(RouteFileWrites, EveryStepFailingOrEndingTheProcessLeavesOneWholeFile) {
    const std::string former = "OLD\r\n";
    const std::string saved = "AB\r\nCD\r\n";
    std::optional<testing::RouteFilesRun> pc;
    int status = 0;
    auto steps = pc::testing::atEveryWriteStep(
        [&] {
            pc.emplace();
            pc->routeFile("TRIP.RTE", former);
            // The identifiers are padded to four characters in the route; the file holds them
            // without the trailing spaces.
            pc->state.route = testing::identRoute({"AB  ", "CD  "});
            // TRIP names the file that exists already, so the save has former content to replace.
            pc->type("STRIP\rY");
        },
        [&] {
            status = pc->start(true);
            // After a failed write the message waits for a key the script does not have, so the
            // run ends with -1; a saved route ends it with 0.
            return status == -1 ? pc::testing::injectedError() : std::error_code();
        },
        [&](const InjectedFault& fault) {
            SCOPED_TRACE(fault.description());
            auto content = pc::testing::contentOf(pc->here() / "TRIP.RTE");
            if (fault.processEnded) {
                EXPECT_TRUE(content == former || content == saved);
                return;
            }
            // The flush of the folder comes after the rename: the route has been saved.
            if (fault.step == pc::WriteStep::folderFlush) {
                EXPECT_EQ(status, 0);
                EXPECT_EQ(content, saved);
            } else {
                EXPECT_EQ(pc->trimmedRow(6),
                          "Route file TRIP.RTE could not be written   ...any key to continue");
                EXPECT_EQ(content, former);
            }
            // The route file stands alone in the folder, with no temporary file beside it.
            EXPECT_EQ(pc::testing::namesIn(pc->here()), std::vector<std::string>{"TRIP.RTE"});
        });
    // Five steps for one replaced file; the append above needs four more for its backup, which
    // makes its nine.
    EXPECT_EQ(steps, 5u);
}

} // namespace
} // namespace corvella
