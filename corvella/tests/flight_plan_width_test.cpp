// No row of any FLIGHT PLAN table runs past the 80 columns of the screen and of the paper,
// with every toggle that changes the table and the widest texts each field holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "corvella/flightplan/flight_plan_table.h"
#include "flight_plan_fixture.h"

namespace corvella {
namespace {

using testing::FlightPlanRun;
using testing::printedLines;
using testing::RecordedTable;

// Twenty fixes, the most a route holds, some forty miles apart: five-character identifiers
// (at both ends, so that the head's "from to" reaches column 80) and airports with a K set
// aside, VHF and NDB frequencies, four-digit elevations, longitudes of
// three degree digits and two-digit west and east variations.
Route widestRoute() {
    std::vector<testing::WaypointTexts> fixes;
    for (int k = 0; k < Route::maxWaypoints; ++k) {
        const std::string letter(1, static_cast<char>('A' + k));
        const bool airport = k % 2 == 1 && k != Route::maxWaypoints - 1;
        char lat[8], lon[8];
        std::snprintf(lat, sizeof lat, "%02d.%02d%d", 40 + k / 3, (k % 3) * 20, k % 10);
        std::snprintf(lon, sizeof lon, "%03d.%02d0", 100 + k / 2, (k % 2) * 30);
        fixes.push_back(
            {airport ? "K" + letter + "BC" : letter + "BCDE", lat, lon, k % 3 == 0 ? "-19" : " 19",
             airport ? "-----" : (k % 4 == 1 ? "17.9" : "385 "), airport ? "e9999" : "     "});
    }
    return testing::makeRoute(fixes, 12500);
}

// Figures that fill their fields: 999.9 gallons on board (5999 pounds), fast climbs and
// burns of three digits per hour.
PlanFigures widestFigures() {
    PlanFigures f = testing::sampleFigures();
    f.blockFuel = 999.9f;
    f.fuelTaxi = 99.9f;
    f.tasClimb = 180;
    f.tasCruise = 250;
    f.burnClimb = 120.0f / 60;
    f.burnCruise = 99.0f / 60;
    f.burnDescent = 60.0f / 60;
    return f;
}

struct Toggles {
    const char* wind;
    const char* latLonVar;
    bool fuelInPounds;
};

std::vector<Toggles> everyToggleSetting() {
    std::vector<Toggles> settings;
    for (const char* wind : {"OFF", "ON"})
        for (const char* latLonVar : {"OFF", "ON"})
            for (bool pounds : {false, true})
                settings.push_back({wind, latLonVar, pounds});
    return settings;
}

ProgramState widestPlan(const Toggles& toggles) {
    // Winds near the ends of the route, strong enough for two-digit correction angles.
    ProgramState state =
        testing::windPlanState(widestRoute(), toggles.wind, {{"BBC", 180, 99}, {"RBC", 90, 99}});
    state.planFigures = state.presentAirplane.figures = widestFigures();
    state.presentAirplane.name = "LONGNAME.APL";
    state.flags.latLonVarToggle = toggles.latLonVar;
    state.flags.fuelInPounds = toggles.fuelInPounds;
    return state;
}

std::string describe(const Toggles& t) {
    return std::string("wind ") + t.wind + ", LAT/LON/VAR " + t.latLonVar +
           (t.fuelInPounds ? ", pounds" : ", gallons");
}

// The screen writes the rows through the table writer as the recording here places them; the
// printer ends a line by itself before its 81st character, so on paper a row that passed
// column 80 would show as two lines.
TEST(FlightPlanTableWidth, NoRowPassesColumn80OnTheScreenOrOnPaper) {
    for (const Toggles& toggles : everyToggleSetting()) {
        SCOPED_TRACE(describe(toggles));
        ProgramState state = widestPlan(toggles);
        FlightPlanRun pc;
        // The caution should no wind be found, the pause after leg 9, then the print-out.
        pc.type("\r P");
        EXPECT_EQ(pc.start(state), -1);
        EXPECT_EQ(state.flightPlan.windsMatched, std::string(toggles.wind) == "ON");

        RecordedTable table;
        ASSERT_TRUE(writeFlightPlanTable(table, planTableOf(state)));
        ASSERT_EQ(table.lines.size(), 5u + 2 * Route::maxWaypoints);
        for (const std::string& line : table.lines)
            EXPECT_LE(line.size(), static_cast<std::size_t>(lastTableColumn)) << line;

        // The rows whole on paper, then the average speed's mark, the rule and the five lines
        // of the figures, and seven empty lines.
        const std::vector<std::string> printed = printedLines(pc.printerPort.bytes);
        ASSERT_EQ(printed.size(), table.lines.size() + 13);
        for (std::size_t i = 0; i + 1 < table.lines.size(); ++i)
            EXPECT_EQ(printed[i], table.lines[i]);
        EXPECT_EQ(printed[table.lines.size() - 1], table.lines.back() + " <--average GS");
    }
}

} // namespace
} // namespace corvella
