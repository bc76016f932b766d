// Hand-entered waypoints through the whole planner: entered in the not-found dialog, kept past
// the end of the plan, and added from the PROGRAM CONTROL MENU.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "planner_fixture.h"

namespace corvella {
namespace {

using testing::Planner;

const std::string homeLine = "\"HOME\",\"41.000\",\"073.000\",\"0\",\"-----\",\"    \"\r\n";

// PRIMARY DEFAULTS to the end of the FINDING pass: HOME from YOURDATA.DAT, then the unknown
// identifiers, each entered by coordinates (latitudes 41.010, 41.020, ...).
std::string planWithHandEntered(int count) {
    std::string script = "\r\rHOME\r";
    for (int i = 1; i <= count; ++i)
        script += "N" + std::to_string(10 + i) + "\r";
    script += "\r";
    for (int i = 1; i <= count; ++i)
        script += "E41.0" + std::to_string(10 + i).substr(0, 1) + std::to_string(i % 10) +
                  "\r73.000\r\r\r\rY";
    return script;
}

std::string expectedLine(int i) {
    return "\"N" + std::to_string(10 + i) + " \",\"41.0" + std::to_string(10 + i).substr(0, 1) +
           std::to_string(i % 10) + "\",\"73.000\",\"0\",\"-----\",\"    \"\r\n";
}

bool anyRowHolds(const Planner& pc, std::string_view text) {
    for (int row = 1; row <= 25; ++row)
        if (pc.row(row).find(text) != std::string::npos) return true;
    return false;
}

struct AppendPlanner : Planner {
    AppendPlanner() {
        // Only YOURDATA.DAT: the missing navigation files just show their CAUTION lines.
        writeFile(here() / "YOURDATA.DAT", homeLine);
    }
    // Leaves the FLIGHT PLAN for PRIMARY DEFAULTS.
    AppendPlanner& leavePlan() {
        key(pc::keys::escape).key('Y');
        return *this;
    }
};

TEST(AddingWaypoints, TheReminderThenControlWAddsThemFromTheMenu) {
    AppendPlanner pc;
    pc.type(planWithHandEntered(1));
    pc.leavePlan();
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(1, 5), (std::vector<std::string>{
                                 "Waypoint(s) have been manually entered.",
                                 "If you wish to save them to YOURDATA.DAT,",
                                 "call the *** PROGRAM CONTROL MENU *** and hit ^W",
                                 "",
                                 "<RET> to continue...",
                             }));
    EXPECT_EQ(pc.readFile(pc.here() / "YOURDATA.DAT"), homeLine);

    pc.type(planWithHandEntered(1));
    pc.leavePlan();
    pc.type("\rP");
    pc.key(pc::keys::ctrlW);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(11), " (ON)   ^W  Write (add) to YOURDATA.DAT");
    EXPECT_EQ(pc.readFile(pc.here() / "YOURDATA.DAT"), homeLine + expectedLine(1));
    EXPECT_EQ(pc.readFile(pc.here() / "YOURDATA.OLD"), homeLine);
    EXPECT_FALSE(std::filesystem::exists(pc.here() / "COPY"));
    EXPECT_FALSE(std::filesystem::exists(pc.here() / "YOURDATA.000"));
}

TEST(AddingWaypoints, AWaypointAddedIsFoundByTheNextPlan) {
    AppendPlanner pc;
    pc.type(planWithHandEntered(1));
    pc.leavePlan();
    pc.type("\rP");
    pc.key(pc::keys::ctrlW).key(pc::keys::escape);
    pc.type("\r\rN11\rHOME\r\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_TRUE(anyRowHolds(pc, "*** FLIGHT PLAN ***"));
    EXPECT_FALSE(anyRowHolds(pc, "not found"));
    EXPECT_TRUE(anyRowHolds(pc, " N11  -----               OFF______       53.0     00000    "
                                "41.011/ 73.000/ +0"));
}

TEST(AddingWaypoints, ControlWWithNothingWaitingChangesNoFile) {
    AppendPlanner pc;
    pc.type("P");
    pc.key(pc::keys::ctrlW).key(pc::keys::ctrlW).key(pc::keys::ctrlW);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(11), " (ON)   ^W  Write (add) to YOURDATA.DAT");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pc.here()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DEFAULT.DAT", "SAMPLE.APL", "YOURDATA.DAT"}));
    EXPECT_EQ(pc.readFile(pc.here() / "YOURDATA.DAT"), homeLine);
}

TEST(AddingWaypoints, WithTheToggleOnTheEndOfThePlanAddsThem) {
    AppendPlanner pc;
    pc.type("P");
    pc.key(pc::keys::ctrlW).key(pc::keys::escape);
    pc.type(planWithHandEntered(1));
    pc.leavePlan();
    EXPECT_EQ(pc.start(), -1);
    EXPECT_TRUE(anyRowHolds(pc, "*** PRIMARY  DEFAULTS ***"));
    EXPECT_EQ(pc.readFile(pc.here() / "YOURDATA.DAT"), homeLine + expectedLine(1));
}

TEST(AddingWaypoints, TheEleventhWaypointOfOnePlanIsNotAdded) {
    AppendPlanner pc;
    pc.type(planWithHandEntered(11));
    pc.key(' '); // the table's pause after leg 9
    pc.leavePlan();
    pc.type("\rP");
    pc.key(pc::keys::ctrlW);
    EXPECT_EQ(pc.start(), -1);
    std::string expected = homeLine;
    for (int i = 1; i <= 10; ++i)
        expected += expectedLine(i);
    EXPECT_EQ(pc.readFile(pc.here() / "YOURDATA.DAT"), expected);
}

} // namespace
} // namespace corvella
