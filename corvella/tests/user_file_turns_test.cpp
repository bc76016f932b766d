// Planners in one folder adding waypoints to YOURDATA.DAT at once, as real processes: they take
// turns, every one of them adds its waypoint, and the file is whole with every line kept. A
// writer that holds the file longer than the wait is told like any other failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "corvella/shell/planner_services.h"
#include "corvella/waypoints/user_file_append.h"
#include "corvella/waypoints/user_file_rotation.h"
#include "pc/scripted.h"
#include "pc/tests/lock_holder.h"
#include "pc/tests/temp_folder.h"
#include "pc/tests/write_faults.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < content.size()) {
        std::size_t end = content.find("\r\n", from);
        if (end == std::string::npos) end = content.size();
        lines.push_back(content.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

UserWaypointEntry planned(int planner) {
    char ident[8];
    std::snprintf(ident, sizeof ident, "PL%02d", planner);
    return {ident, "40.000", "075.000", " 10", "-----", "    "};
}

TEST(UserFileTurns, TwentyPlannersEndingAtOnceAllAddTheirWaypoints) {
    pc::testing::TempFolder folder;
    // A large file of 5000 lines, which takes each append a while to copy.
    std::string former;
    for (int i = 0; i < 5000; ++i)
        former += appendedUserFileLine(
                      {"W" + std::to_string(i), "41.000", "076.000", "12", "-----", "100 "}) +
                  "\r\n";
    pc::testing::writeBytes(folder / "YOURDATA.DAT", former);
    const pc::Disk disk(folder.path(), folder.path());

    // Every planner waits at the pipe until all have started.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    constexpr int planners = 20;
    std::vector<pid_t> children;
    for (int p = 0; p < planners; ++p) {
        pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char byte;
            while (::read(start[0], &byte, 1) > 0) {
            }
            ::_exit(addToUserFile(disk, {planned(p)}) ? 1 : 0);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (pid_t child : children) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    // The former lines first, then one line of every planner, in the order they took turns.
    const std::vector<std::string> formerLines = linesOf(former);
    std::vector<std::string> lines = linesOf(pc::testing::readBytes(folder / "YOURDATA.DAT"));
    ASSERT_EQ(lines.size(), formerLines.size() + planners);
    EXPECT_TRUE(std::equal(formerLines.begin(), formerLines.end(), lines.begin()));
    std::vector<std::string> added(lines.begin() + static_cast<long>(formerLines.size()),
                                   lines.end());
    std::sort(added.begin(), added.end());
    for (int p = 0; p < planners; ++p)
        EXPECT_EQ(added[static_cast<std::size_t>(p)], appendedUserFileLine(planned(p)));
    // The backup is the file as the last planner found it: all but the last line.
    std::vector<std::string> backup = linesOf(pc::testing::readBytes(folder / "YOURDATA.OLD"));
    lines.pop_back();
    EXPECT_EQ(backup, lines);
    EXPECT_EQ(pc::testing::namesIn(folder.path()),
              (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD"}));
}

TEST(UserFileTurns, EveryStepOfTheAppendIsTakenUnderTheLock) {
    pc::testing::TempFolder folder;
    pc::testing::writeBytes(folder / "YOURDATA.DAT", appendedUserFileLine(planned(0)) + "\r\n");
    pc::testing::writeBytes(folder / "YOURDATA.OLD", "an older backup");
    const pc::Disk disk(folder.path(), folder.path());
    const pc::testing::StepsUnderLock seen = pc::testing::stepsUnderLock(
        folder / "YOURDATA.LCK", [&] { return addToUserFile(disk, {planned(1)}); });
    EXPECT_GT(seen.steps, 0);
    EXPECT_EQ(seen.locked, seen.steps);
    EXPECT_EQ(pc::testing::namesIn(folder.path()),
              (std::vector<std::string>{"YOURDATA.DAT", "YOURDATA.OLD"}));
}

// The editor writing, or a planner, holds the file for longer than the wait: the append says so
// on its one line of 80 columns, and leaves the files and the list as they were.
TEST(UserFileTurns, AFileHeldLongerThanTheWaitIsToldInOneLine) {
    pc::testing::ScriptedMachine pc;
    pc.writeFile(pc.here() / "YOURDATA.DAT",
                 "\"ABC\",\"40.000\",\"75.000\",\"10\",\"-----\",\"    \"\r\n");
    ProgramState state;
    PlannerServices services;
    state.pendingUserWaypoints.queue(planned(1));
    pc::testing::LockHolder holder(pc.here() / "YOURDATA.LCK");
    ASSERT_TRUE(holder.holding());
    pc.type(" ");
    bool added = true;
    EXPECT_EQ(pc.run([&](pc::Machine& machine) {
        added = appendPendingToUserFile(services.contextFor(machine, state));
    }),
              0);
    EXPECT_FALSE(added);
    EXPECT_EQ(pc.trimmedRow(4),
              "Waypoints NOT added, YOURDATA.DAT unchanged (held by another program)--any key");
    EXPECT_EQ(pc.trimmedRow(5), "");
    EXPECT_EQ(state.pendingUserWaypoints.entries, std::vector<UserWaypointEntry>{planned(1)});
    holder.letGo();
    EXPECT_EQ(pc::testing::namesIn(pc.here()), std::vector<std::string>{"YOURDATA.DAT"});
}

} // namespace
} // namespace corvella
