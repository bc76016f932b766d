// The planner started with a winds-aloft forecast, on the scripted PC: the WIND TABLE filled
// for each plan, the winds the plan flies through, and what the pilot typed kept.
#include "corvella/winds/forecast_winds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast_fixture.h"
#include "pc/tests/temp_folder.h"

namespace corvella {
namespace {

using testing::ForecastPlanner;

// From PRIMARY DEFAULTS: the stations AAA to DDD at 7,500 ft, then the FLIGHT PLAN.
void planTheRoute(pc::testing::ScriptedMachine& pc) {
    pc.type("\r7500\rAAA\rBBB\rCCC\rDDD\r\r");
}

// Under the FLIGHT PLAN: the OPTIONS menu and from there the wind screens.
void openWindsUnderThePlan(pc::testing::ScriptedMachine& pc) {
    pc.type("O").key(pc::keys::ctrlW);
}

// The rows of a WIND TABLE from its heading to the row after its last entry.
std::vector<std::string> windTableRows(const pc::testing::ScriptedMachine& pc, int entries) {
    return pc.rows(2, 5 + entries);
}

// The planner with the same NAVAIDS.DAT and no forecast.
struct PlannerWithoutForecast : testing::Planner {
    PlannerWithoutForecast() { writeFile(here() / "NAVAIDS.DAT", testing::northboundNavaids()); }
};

// The winds a pilot reads from the product for 7,500 ft and types in whole degrees and knots,
// DDD's light and variable as 0.
void typeTheForecastsWinds(pc::testing::ScriptedMachine& pc) {
    pc.type("W").type("AAA\r270\r25\rBBB\r20\r9\rCCC\r180\r5\rDDD\r0\r0\r\r");
    pc.key(pc::keys::escape);
}

TEST(ForecastWinds, StationsOfTheRouteGiveThePlanOfTheSameWindsTypedByHand) {
    ForecastPlanner fromForecast;
    planTheRoute(fromForecast);
    EXPECT_EQ(fromForecast.start(), -1);
    PlannerWithoutForecast typed;
    typeTheForecastsWinds(typed);
    planTheRoute(typed);
    EXPECT_EQ(typed.start(), -1);
    EXPECT_EQ(fromForecast.rows(1, 25), typed.rows(1, 25));
    // Not a plan without winds: AAA's 270/25 is 280 magnetic there.
    EXPECT_EQ(fromForecast.row(5).substr(46, 10), "     28025");
    EXPECT_TRUE(fromForecast.forecast.used());

    // The WIND TABLE shows the filled entries as it shows typed ones.
    ForecastPlanner filledTable;
    planTheRoute(filledTable);
    openWindsUnderThePlan(filledTable);
    EXPECT_EQ(filledTable.start(), -1);
    PlannerWithoutForecast typedTable;
    typeTheForecastsWinds(typedTable);
    planTheRoute(typedTable);
    openWindsUnderThePlan(typedTable);
    EXPECT_EQ(typedTable.start(), -1);
    EXPECT_EQ(filledTable.rows(1, 25), typedTable.rows(1, 25));
    EXPECT_EQ(
        windTableRows(filledTable, 4),
        (std::vector<std::string>{"         WIND  TABLE                     Wind toggle is (ON)",
                                  "", "   IDENT  DIRECTION  VELOCITY", " 1) AAA      270        25",
                                  " 2) BBB      020         9", " 3) CCC      180         5",
                                  " 4) DDD      000         0", ""}));
}

TEST(ForecastWinds, AWaypointWithoutAStationOfItsOwnTakesTheWindOfItsNeighbours) {
    // Only AAA and EEE in the data files, 30 NM south and north of the airport KXYZ; at the
    // forecast level of 9,000 ft their 270/30 and 360/30 meet as vectors in 315/21.
    ForecastPlanner pc;
    pc.writeFile(pc.here() / "NAVAIDS.DAT",
                 testing::navaidFile({testing::navaid("AAA", "40000", "100000", " 10", "13.0"),
                                      testing::navaid("EEE", "41000", "100000", " 10", "13.4")}));
    pc.writeFile(pc.here() / "AIRPORT1.DAT",
                 testing::airportFile({testing::airport("XYZ", "40300", "100000", " 10", "1800")}));
    pc.type("\r9000\rAAA\rKXYZ\rEEE\r\r");
    openWindsUnderThePlan(pc);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(5, 7),
              (std::vector<std::string>{" 1) AAA      270        30", " 2) XYZ      315        21",
                                        " 3) EEE      000        30"}));

    ForecastPlanner plan;
    plan.writeFile(plan.here() / "NAVAIDS.DAT", pc.readFile(pc.here() / "NAVAIDS.DAT"));
    plan.writeFile(plan.here() / "AIRPORT1.DAT", pc.readFile(pc.here() / "AIRPORT1.DAT"));
    plan.type("\r9000\rAAA\rKXYZ\rEEE\r\r");
    EXPECT_EQ(plan.start(), -1);
    // Magnetic at the fix: 315 + 10 west.
    EXPECT_EQ(plan.row(7).substr(0, 5), " KXYZ");
    EXPECT_EQ(plan.row(7).substr(51, 5), "32521");
}

TEST(ForecastWinds, AWindTypedBeforeThePlanIsTheWholeTable) {
    ForecastPlanner pc;
    pc.type("W").type("BBB\r100\r50\r\r").key(pc::keys::escape);
    planTheRoute(pc);
    openWindsUnderThePlan(pc);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(5, 6), (std::vector<std::string>{" 1) BBB      100        50", ""}));
}

TEST(ForecastWinds, AChangedEntryStaysAndSoDoesTheRestOfTheTable) {
    // The table filled at 7,500 ft; BBB changed; then a plan at 3,000 ft.
    ForecastPlanner pc;
    planTheRoute(pc);
    openWindsUnderThePlan(pc);
    pc.type("C").type("2\rBBB\r100\r50\r").key(pc::keys::escape);
    pc.type("E3000\rM");
    openWindsUnderThePlan(pc);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(5, 9), (std::vector<std::string>{
                                 " 1) AAA      270        25", " 2) BBB      100        50",
                                 " 3) CCC      180         5", " 4) DDD      000         0", ""}));
}

TEST(ForecastWinds, EachPlanFillsTheTableAgainAtItsAltitude) {
    ForecastPlanner pc;
    planTheRoute(pc);
    pc.type("OE3000\rM");
    openWindsUnderThePlan(pc);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(5, 9), (std::vector<std::string>{
                                 " 1) AAA      270        15", " 2) BBB      350         5",
                                 " 3) CCC      000         0", " 4) DDD      000         0", ""}));
}

TEST(ForecastWinds, EnterNewWindsClearsTheFilledEntriesAndTheTypedOnesStay) {
    ForecastPlanner pc;
    planTheRoute(pc);
    openWindsUnderThePlan(pc);
    pc.type("E").type("CCC\r90\r40\r\r").key(pc::keys::escape);
    pc.type("M");
    openWindsUnderThePlan(pc);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(5, 6), (std::vector<std::string>{" 1) CCC      090        40", ""}));
}

TEST(ForecastWinds, NoStationNearTheRouteGivesTheCaution) {
    ForecastPlanner pc;
    pc.type("\r7500\rFAR\rAWY\r\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(1, 9), (std::vector<std::string>{
                                 "",
                                 "Assembling Flight Plan data...",
                                 "",
                                 "",
                                 "CAUTION: NO WINDS were found for waypoints entered...",
                                 "         ZERO wind flight plan is being generated.",
                                 "         Recheck the WIND TABLE.",
                                 "",
                                 "...<RET> to continue",
                             }));
    EXPECT_FALSE(pc.forecast.used());
}

TEST(ForecastWinds, TheWindsAreOnFromTheStartAfterARestartAndWithAnEmptyTable) {
    const std::string toggleOn =
        "  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║    Wind toggle is (ON)";
    ForecastPlanner start;
    EXPECT_EQ(start.start(), -1);
    EXPECT_EQ(start.trimmedRow(2), toggleOn);

    // WIND ENTRY left at once and the wind screens left with the table empty: the forecast
    // fills it at the next plan.
    ForecastPlanner emptyTable;
    emptyTable.type("W\r");
    EXPECT_EQ(emptyTable.start(), -1);
    EXPECT_EQ(emptyTable.trimmedRow(2),
              "   WIND MENU options                     Wind toggle is (ON)");
    EXPECT_EQ(emptyTable.trimmedRow(8), "<W>ind toggle is (ON)");
    ForecastPlanner leftEmpty;
    leftEmpty.type("W\r").key(pc::keys::escape);
    EXPECT_EQ(leftEmpty.start(), -1);
    EXPECT_EQ(leftEmpty.trimmedRow(2), toggleOn);

    ForecastPlanner restarted;
    restarted.type("PR ");
    EXPECT_EQ(restarted.start(), -1);
    EXPECT_EQ(restarted.trimmedRow(2), toggleOn);
}

TEST(ForecastWinds, WithTheWindsSwitchedOffNothingIsFilled) {
    // Filled at 7,500 ft, then the winds off on the OPTIONS menu and a plan at 3,000 ft.
    ForecastPlanner plan;
    planTheRoute(plan);
    plan.type("OWE3000\rM");
    EXPECT_EQ(plan.start(), -1);
    EXPECT_EQ(plan.row(5).substr(46, 10), "     00000");
    EXPECT_EQ(plan.row(7).substr(51, 8), "00000+00");

    ForecastPlanner table;
    planTheRoute(table);
    table.type("OWE3000\rM");
    openWindsUnderThePlan(table);
    EXPECT_EQ(table.start(), -1);
    EXPECT_EQ(table.trimmedRow(2), "         WIND  TABLE                     Wind toggle is (OFF)");
    EXPECT_EQ(table.trimmedRow(5), " 1) AAA      270        25");
}

// The fill itself, on a program state of its own.
TEST(ForecastWinds, FillsOnlyWithTheWindsOnAndTellsWhichProductItUsed) {
    pc::testing::TempFolder here, driveB;
    pc::testing::writeBytes(here / "NAVAIDS.DAT", testing::northboundNavaids());
    pc::Disk disk(here.path(), driveB.path());
    ForecastWinds forecast("fb.txt", testing::loadedProduct(testing::northboundProduct));
    ProgramState state;
    state.route.count = 2;
    state.route.cruiseAltitude = 9000;
    state.route.waypoints[1].ident = "AAA ";
    state.route.waypoints[2].ident = "XYZ ";
    state.flightPlan.positions[2] = {40.5f, 100, 10};

    forecast.fillWindTable(disk, state);
    EXPECT_TRUE(state.windTable.empty());
    EXPECT_FALSE(forecast.used());

    state.flags.windToggle = "ON";
    forecast.fillWindTable(disk, state);
    EXPECT_EQ(state.windTable.entry(1), (WindEntry{"AAA", 270, 30, true}));
    EXPECT_EQ(state.windTable.entry(2).station, "XYZ");
    EXPECT_TRUE(forecast.used());
    EXPECT_EQ(forecast.closingLine(),
              "Winds aloft from fb.txt (FD1US1): valid 22 0000Z, for use 21 2000Z-22 0300Z UTC");
}

} // namespace
} // namespace corvella
