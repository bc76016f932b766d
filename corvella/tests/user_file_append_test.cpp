#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "corvella/shell/planner_services.h"
#include "corvella/waypoints/user_file_append.h"
#include "corvella/waypoints/user_file_rotation.h"
#include "finding_fixture.h"
#include "pc/scripted.h"
#include "pc/tests/read_only_folder.h"
#include "source_files.h"

namespace corvella {
namespace {

using Entry = UserWaypointEntry;
using testing::fixtureFile;
using Files = std::map<std::string, std::string>;

// Every entry of the folder with its bytes; a directory shows as "<DIR>", a link as the place
// it points to.
Files filesIn(const std::filesystem::path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (entry.is_symlink())
            files[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            files[name] = "<DIR>";
        else if (!entry.is_regular_file())
            files[name] = "<PIPE>";
        else if (entry.file_size() > (1 << 20))
            files[name] = "<" + std::to_string(entry.file_size()) + " bytes>";
        else
            files[name] = pc::testing::ScriptedMachine().readFile(entry.path());
    }
    return files;
}

// The two waypoints of the shared fixture that the planner appends after the four canonical
// lines, as manual entry queues them.
const std::vector<Entry> farmAndPond = {
    {"FARM", "42.220", "71.010", " 14", "-----", "540 "},
    {"POND5", "35.000", "100.000", " -5", "112.5", "    "},
};

struct AppendRun : pc::testing::ScriptedMachine {
    ProgramState state;
    PlannerServices services;
    bool added = false;
    int run() {
        return pc::testing::ScriptedMachine::run([&](pc::Machine& machine) {
            added = appendPendingToUserFile(services.contextFor(machine, state));
        });
    }
};

const std::string farmLines = "\"FARM\",\"42.220\",\"71.010\",\"14\",\"-----\",\"540 \"\r\n"
                              "\"POND5\",\"35.000\",\"100.000\",\"-5\",\"112.5\",\"    \"\r\n";

TEST(UserFileAppend, LeavesExactlyTheFilesItShould) {
    const std::string canonical = fixtureFile("canonical.dat");
    const std::string canonicalLines = canonical.substr(0, canonical.find('\x1a'));
    struct Case {
        const char* what;
        Files before;
        Files after;
    };
    const Case cases[] = {
        {"first append ever", {}, {{"YOURDATA.DAT", farmLines}}},
        {"YOURDATA.DAT and YOURDATA.OLD present",
         {{"YOURDATA.DAT", canonicalLines}, {"YOURDATA.OLD", "older\r\n"}},
         {{"YOURDATA.DAT", canonicalLines + farmLines}, {"YOURDATA.OLD", canonicalLines}}},
        {"the editor's Ctrl-Z tail is left out, and the old file kept whole",
         {{"YOURDATA.DAT", canonical}},
         {{"YOURDATA.DAT", fixtureFile("appended.dat")}, {"YOURDATA.OLD", canonical}}},
        {"lines after the first Ctrl-Z are dropped",
         {{"YOURDATA.DAT", fixtureFile("ctrlz_inside.dat")}},
         {{"YOURDATA.DAT",
           fixtureFile("ctrlz_inside.dat").substr(0, fixtureFile("ctrlz_inside.dat").find('\x1a')) +
               farmLines},
          {"YOURDATA.OLD", fixtureFile("ctrlz_inside.dat")}}},
        {"lines ended by a lone LF or by nothing get CR LF",
         {{"YOURDATA.DAT", fixtureFile("lf_only.dat")}},
         {{"YOURDATA.DAT", canonicalLines + farmLines},
          {"YOURDATA.OLD", fixtureFile("lf_only.dat")}}},
        {"with no YOURDATA.DAT a former YOURDATA.OLD keeps its name",
         {{"YOURDATA.OLD", "older\r\n"}},
         {{"YOURDATA.DAT", farmLines}, {"YOURDATA.OLD", "older\r\n"}}},
        {"with no YOURDATA.DAT nor .OLD a spare backup becomes YOURDATA.OLD",
         {{"YOURDATA.000", "spare\r\n"}},
         {{"YOURDATA.DAT", farmLines}, {"YOURDATA.OLD", "spare\r\n"}}},
        {"a scratch COPY and a spare backup left behind are gone",
         {{"YOURDATA.DAT", "A\r\n"}, {"COPY", "stale"}, {"YOURDATA.000", "stale"}},
         {{"YOURDATA.DAT", "A\r\n" + farmLines}, {"YOURDATA.OLD", "A\r\n"}}},
        {"names are matched as the PC matches them",
         {{"yourdata.dat", "A\r\n"}, {"YourData.Old", "older"}},
         {{"yourdata.dat", "A\r\n" + farmLines}, {"YourData.Old", "A\r\n"}}},
        {"an empty YOURDATA.DAT",
         {{"YOURDATA.DAT", ""}},
         {{"YOURDATA.DAT", farmLines}, {"YOURDATA.OLD", ""}}},
    };
    for (const Case& c : cases) {
        AppendRun pc;
        for (const auto& [name, bytes] : c.before)
            pc.writeFile(pc.here() / name, bytes);
        for (const Entry& entry : farmAndPond)
            pc.state.pendingUserWaypoints.queue(entry);
        EXPECT_EQ(pc.run(), 0) << c.what;
        EXPECT_TRUE(pc.added) << c.what;
        EXPECT_EQ(filesIn(pc.here()), c.after) << c.what;
        EXPECT_TRUE(pc.state.pendingUserWaypoints.empty()) << c.what;
        EXPECT_EQ(pc.state.pendingUserWaypoints.nextSlot, 1) << c.what;
        EXPECT_EQ(pc.trimmedRow(1), "") << c.what;
        EXPECT_EQ(pc.trimmedRow(2), "Adding waypoint data to YOURDATA.DAT--please wait") << c.what;
    }
}

TEST(UserFileAppend, TheVariationIsWrittenWithoutLeadingBlanksOrPlusSign) {
    struct Case {
        const char* held;
        const char* written;
    };
    const Case cases[] = {{"  5", "5"}, {" -5", "-5"}, {" 15.5", "15.5"},
                          {"+7", "7"},  {"  0", "0"},  {"-15", "-15"}};
    for (const Case& c : cases)
        EXPECT_EQ(appendedUserFileLine({"PT  ", "41.000", "73.000", c.held, "-----", "    "}),
                  std::string("\"PT  \",\"41.000\",\"73.000\",\"") + c.written +
                      "\",\"-----\",\"    \"")
            << c.held;
}

TEST(UserFileAppend, OnlyTenWaypointsOfOnePlanAreQueued) {
    AppendRun pc;
    std::string expected;
    for (int i = 1; i <= 11; ++i) {
        std::string ident = "P" + std::to_string(100 + i);
        pc.state.pendingUserWaypoints.queue({ident, "41.000", "73.000", "  0", "-----", "    "});
        if (i <= 10)
            expected += "\"" + ident + "\",\"41.000\",\"73.000\",\"0\",\"-----\",\"    \"\r\n";
    }
    EXPECT_EQ(pc.run(), 0);
    EXPECT_EQ(pc.readFile(pc.here() / "YOURDATA.DAT"), expected);
}

TEST(UserFileAppend, ALinkNamedCopyIsRemovedNotWrittenThrough) {
    AppendRun pc;
    pc.writeFile(pc.root / "OUTSIDE", "outside\r\n");
    std::filesystem::create_symlink(pc.root / "OUTSIDE", pc.here() / "COPY");
    pc.writeFile(pc.here() / "YOURDATA.DAT", "A\r\n");
    for (const Entry& entry : farmAndPond)
        pc.state.pendingUserWaypoints.queue(entry);
    EXPECT_EQ(pc.run(), 0);
    EXPECT_EQ(pc.readFile(pc.root / "OUTSIDE"), "outside\r\n");
    EXPECT_EQ(filesIn(pc.here()),
              (Files{{"YOURDATA.DAT", "A\r\n" + farmLines}, {"YOURDATA.OLD", "A\r\n"}}));
}

TEST(UserFileAppend, TheAirportFileIsClosedAndNavaidsStaysOpen) {
    testing::FindingSession pc;
    pc.type("\rABC\rKXYZ\r\r");
    ASSERT_EQ(pc.start(), 0); // both files are open now
    pc.state.pendingUserWaypoints.queue(farmAndPond[0]);
    ASSERT_EQ(pc.run([&](pc::Machine& machine) {
        appendPendingToUserFile(pc.services.contextFor(machine, pc.state));
    }),
              0);
    std::filesystem::remove(pc.here() / "NAVAIDS.DAT");
    std::filesystem::remove(pc.here() / "AIRPORT1.DAT");
    pc.type("\rABC\rKXYZ\r\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(18), "");
    EXPECT_EQ(pc.trimmedRow(19),
              "CAUTION: AIRPORT1.DAT not found on \"default\" drive or \"B\" drive");
    EXPECT_EQ(pc.slot(1).latText, "41.000"); // the navaid, from the file still open
}

// A failed step: one line says so, every file stays as it was, and the list keeps its waypoints.
TEST(UserFileAppend, AFailureKeepsTheFilesAndTheList) {
    struct Case {
        const char* what;
        Files before;
        std::function<void(const std::filesystem::path&)> prepare;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder nobody may write",
         {{"YOURDATA.DAT", "A\r\n"}, {"YOURDATA.OLD", "older"}},
         nullptr,
         "Permission denied"},
        {"a directory named COPY",
         {{"YOURDATA.DAT", "A\r\n"}},
         [](const std::filesystem::path& here) {
             std::filesystem::create_directories(here / "COPY" / "INSIDE");
         },
         "Is a directory"},
        {"a directory named YOURDATA.OLD",
         {{"YOURDATA.DAT", "A\r\n"}},
         [](const std::filesystem::path& here) {
             std::filesystem::create_directories(here / "YOURDATA.OLD" / "INSIDE");
         },
         "Is a directory"},
        {"YOURDATA.DAT a link to a device that reads without end",
         {},
         [](const std::filesystem::path& here) {
             std::filesystem::create_symlink("/dev/zero", here / "YOURDATA.DAT");
         },
         "Not a regular file"},
        {"YOURDATA.DAT a named pipe",
         {},
         [](const std::filesystem::path& here) {
             ASSERT_EQ(::mkfifo((here / "YOURDATA.DAT").c_str(), 0644), 0);
         },
         "Not a regular file"},
        {"YOURDATA.DAT larger than the append copies",
         {},
         [](const std::filesystem::path& here) {
             std::ofstream(here / "YOURDATA.DAT").close();
             std::filesystem::resize_file(here / "YOURDATA.DAT", 1u << 30); // no disk space
         },
         "File too large"},
    };
    for (const Case& c : cases) {
        AppendRun pc;
        for (const auto& [name, bytes] : c.before)
            pc.writeFile(pc.here() / name, bytes);
        if (c.prepare) c.prepare(pc.here());
        for (const Entry& entry : farmAndPond)
            pc.state.pendingUserWaypoints.queue(entry);
        const Files before = filesIn(pc.here());
        {
            std::optional<pc::testing::ReadOnlyFolder> readOnly;
            if (!c.prepare) readOnly.emplace(pc.here());
            pc.type(" ");
            EXPECT_EQ(pc.run(), 0) << c.what;
        }
        EXPECT_FALSE(pc.added) << c.what;
        EXPECT_EQ(pc.trimmedRow(4), std::string("Waypoints NOT added, YOURDATA.DAT unchanged (") +
                                        c.reason + ")--any key")
            << c.what;
        EXPECT_EQ(filesIn(pc.here()), before) << c.what;
        EXPECT_EQ(pc.state.pendingUserWaypoints.entries, farmAndPond) << c.what;
        EXPECT_EQ(pc.state.pendingUserWaypoints.nextSlot, 3) << c.what;
    }
}

} // namespace
} // namespace corvella
