// The planner's writes on a disk that is really full, or that has room for only part of a
// write: the former file stays byte for byte, no temporary file is left, and the user is told.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "corvella/shell/planner_services.h"
#include "corvella/waypoints/user_file_append.h"
#include "pc/tests/full_disk.h"
#include "pc/tests/write_faults.h"
#include "planner_fixture.h"
#include "route_files_fixture.h"

namespace corvella {
namespace {

using pc::testing::contentOf;
using pc::testing::namesIn;

// Skips the tests, with the reason shown, where a full disk cannot be had. The check has to stand
// in SetUp, since a skip there keeps the test body from running.
class OnAFullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        if (auto refusal = pc::testing::fullDiskRefusal()) GTEST_SKIP() << *refusal;
    }
};

// One save made from the keyboard. The file name serves to read the former content, to build the
// expected failure message and to compare the file afterwards.
struct PlannerWrite {
    const char* what;
    const char* fileName;
    const char* keys; // from the title panel on
};

// Each write gets a planner of its own, so the failure of one cannot affect the next.
TEST_F(OnAFullDisk, TheAirplaneFileAndTheStartUpFileAreKeptAndTheFailureReported) {
    const PlannerWrite writes[] = {
        {"an edited airplane file", "SAMPLE.APL", "LE ESAMPLE\rB125\rWy"},
        {"the start-up file", "DEFAULT.DAT", "LE NOTHER\r "},
    };
    for (const PlannerWrite& write : writes) {
        SCOPED_TRACE(write.what);
        testing::Planner pc;
        // The second case names this airplane. It is written for both, so that the same list of
        // three files holds for each.
        pc.writeFile(pc.here() / "OTHER.APL",
                     "OTHER.APL\r 1  2  3  4  5  6  .1  .2  .3 \rON\rOFF\rON\rOFF\rON\rOFF\r\n");
        // Read before the planner runs, as the bytes the failed write must leave.
        const std::string former = pc.readFile(pc.here() / write.fileName);
        pc.type(write.keys);
        // The files are put in place before the disk fills, and the checks stand inside the
        // callback with the run.
        pc::testing::onFullDisk(pc.here(), 0, [&] {
            pc.start();
            EXPECT_EQ(pc.trimmedRow(1), "Program failure: Cannot write " +
                                            std::string(write.fileName) +
                                            ": No space left on device");
            EXPECT_EQ(contentOf(pc.here() / write.fileName), former);
            // The exact list of names is what shows that no temporary file stays behind.
            EXPECT_EQ(namesIn(pc.here()),
                      (std::vector<std::string>{"DEFAULT.DAT", "OTHER.APL", "SAMPLE.APL"}));
        });
    }
}

// The new file is a copy of the former one with the waypoints added, and the former content also
// goes to YOURDATA.OLD. A failure at either step must leave both files as they were.
TEST_F(OnAFullDisk, AddedWaypointsAreNotAddedAndYourDataIsKept) {
    // Two blocks of former waypoints, so that the copy and the spare backup are written in
    // parts: none fits, the copy is cut short, the copy fits but the backup is cut short.
    std::string former;
    // A record is 49 bytes, so the loop stops less than 49 bytes past one block and 1500 bytes.
    while (former.size() < pc::testing::fullDiskBlock() + 1500)
        former += "\"HOME \",\"40.000\",\" 75.000\",\" 12\",\"-----\",\"    \"\r\n";
    // Differs from the waypoint file, so a backup replaced too early would be noticed.
    const std::string olderBackup = "an older backup\r\n";
    for (std::size_t blocksLeft : {0u, 1u, 3u}) {
        SCOPED_TRACE(std::to_string(blocksLeft) + " blocks left");
        pc::testing::ScriptedMachine pc;
        pc.writeFile(pc.here() / "YOURDATA.DAT", former);
        pc.writeFile(pc.here() / "YOURDATA.OLD", olderBackup);
        ProgramState state;
        PlannerServices services;
        state.pendingUserWaypoints.queue({"FARM", "42.220", "71.010", " 14", "-----", "540"});
        pc.type(" ");
        pc::testing::onFullDisk(pc.here(), blocksLeft, [&] {
            // Starts as the opposite of the expected answer, so the check passes only if the call
            // really returned false.
            bool added = true;
            pc.run([&](pc::Machine& machine) {
                added = appendPendingToUserFile(services.contextFor(machine, state));
            });
            EXPECT_FALSE(added);
            EXPECT_EQ(pc.trimmedRow(4), "Waypoints NOT added, YOURDATA.DAT unchanged (No space "
                                        "left on device)--any key");
            // The waypoint stays queued after the failure, so it is not lost with the write.
            EXPECT_FALSE(state.pendingUserWaypoints.empty());
            EXPECT_EQ(contentOf(pc.here() / "YOURDATA.DAT"), former);
            EXPECT_EQ(contentOf(pc.here() / "YOURDATA.OLD"), olderBackup);
            EXPECT_EQ(namesIn(pc.here()),
                      (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD"}));
        });
    }
}

// Unlike the airplane and start-up files, a route that cannot be written gives a message that
// waits for a key, not a program failure.
TEST_F(OnAFullDisk, ASavedRouteFileIsKeptAndTheFailureReported) {
    testing::RouteFilesRun pc;
    pc.routeFile("TRIP.RTE", "OLD\r\n");
    pc.state.route = testing::identRoute({"AB  ", "CD  "});
    pc.type("STRIP\rY");
    pc::testing::onFullDisk(pc.here(), 0, [&] {
        pc.start(true);
        EXPECT_EQ(pc.trimmedRow(6),
                  "Route file TRIP.RTE could not be written   ...any key to continue");
        EXPECT_EQ(contentOf(pc.here() / "TRIP.RTE"), "OLD\r\n");
        EXPECT_EQ(namesIn(pc.here()), std::vector<std::string>{"TRIP.RTE"});
    });
}

// The counterpart of the failures above: the same airplane keys and the same queued waypoint
// succeed once two blocks are free, so the failures come from the lack of room and not from the
// input.
TEST_F(OnAFullDisk, WithRoomEnoughTheSameWritesAreDone) {
    {
        testing::Planner pc;
        pc.type("LE ESAMPLE\rB125\rWy");
        pc::testing::onFullDisk(pc.here(), 2, [&] {
            pc.start();
            // The second figure is the 125 typed after B.
            EXPECT_EQ(contentOf(pc.here() / "SAMPLE.APL"),
                      "SAMPLE.APL\r 80  125  650  500  53  1.4  .175  .14  .1 "
                      "\rON\rON\rON\rOFF\rON\rOFF\r\n");
        });
    }
    pc::testing::ScriptedMachine pc;
    // A single record this time, so the new file and the backup fit in one block each.
    const std::string former = "\"HOME \",\"40.000\",\" 75.000\",\" 12\",\"-----\",\"    \"\r\n";
    pc.writeFile(pc.here() / "YOURDATA.DAT", former);
    ProgramState state;
    PlannerServices services;
    state.pendingUserWaypoints.queue({"FARM", "42.220", "71.010", " 14", "-----", "540"});
    pc.type(" ");
    pc::testing::onFullDisk(pc.here(), 2, [&] {
        bool added = false;
        pc.run([&](pc::Machine& machine) {
            added = appendPendingToUserFile(services.contextFor(machine, state));
        });
        EXPECT_TRUE(added);
        // The former record stays byte for byte, while the added one is written without its
        // padding: " 14" in the queue becomes "14".
        EXPECT_EQ(contentOf(pc.here() / "YOURDATA.DAT"),
                  former + "\"FARM\",\"42.220\",\"71.010\",\"14\",\"-----\",\"540\"\r\n");
        // No backup existed before this run; it now holds the file as it was before the addition.
        EXPECT_EQ(contentOf(pc.here() / "YOURDATA.OLD"), former);
    });
}

} // namespace
} // namespace corvella
