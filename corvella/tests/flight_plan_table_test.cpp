/*
 * Checks the flight plan table in three ways: as the screen shows it, as lines collected by a
 * RecordedTable, and field by field through the text functions. Screen tests start from a route
 * and let the program compute the log. Tests of winds and wide figures fill the plan by hand, and
 * must convert the route's positions before the table is written. Screen rows count from 1 and
 * recorded lines from 0, so row 7, the first leg, is lines[6].
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "corvella/flightplan/flight_plan_table.h"
#include "corvella/flightplan/leg_geometry.h"
#include "corvella/flightplan/leg_log.h"
#include "flight_plan_fixture.h"

namespace corvella {
namespace {

using testing::FlightPlanRun;
using testing::makeRoute;
using testing::planState;
using testing::RecordedTable;

// Airport, VHF navaid stored without its leading 1, NDB, airport.
Route threeLegRoute() {
    return makeRoute({{"KXYZ", "41.230", "073.500", " 13", "-----", "e450"},
                      {"ABC", "41.400", "073.100", " 13", "16.6"},
                      {"DEF", "41.552", "072.417", " 14", "385 "},
                      {"KGHI", "41.101", "072.050", " 14", "-----", "e1200"}},
                     5500);
}

// Compared with the untrimmed row 25, so the trailing blanks count.
const std::string flightPlanBar =
    "   ^Cndnsd               ^Eject                                                 ";

TEST(FlightPlanTable, ThreeLegPlanOnTheScreen) {
    // Figures checked against the rhumb line and the profile worked out by hand: an 8-minute
    // climb from 450 to 5500 feet ends in the first leg (102.9 knots over it).
    ProgramState state = planState(threeLegRoute());
    FlightPlanRun pc;
    EXPECT_EQ(pc.start(state), -1);
    // The first leg traced: 8 minutes of climb at 80 knots cover about 11 miles, and the other 24
    // at 118 knots take 12 minutes, 20 in all. Its fuel is 1.4 for taxi, 8 x 0.175 for the climb
    // and 12 x 0.14 for the cruise, about 4.5 gallons, which leaves 48.5 of the 53. The totals are
    // 113 miles in an hour, hence 113 knots.
    const std::vector<std::string> expected = {
        "  SAMPLE.APL                *** FLIGHT PLAN ***                   KXYZ to KGHI",
        "",
        " FIX  FREQ   MC  DIST ETE  ETA/ATA  USED  FOB  GS  WIND WCA",
        "",
        " KXYZ -----               OFF______       53.0     00000",
        "e450",
        " ABC  116.6  073  34  :20 ____/____  4.5  48.5 103 00000+00",
        "",
        " DEF  385    067  26  :13 ____/____  1.8  46.7 118 00000+00",
        "",
        " KGHI -----  163  53  :27 ____/____  3.4  43.3 118 00000+00",
        "e1200",
        "  TOTALS==>      113 1:00            9.7  43.3 113 <P>rint <O>ptions or <ESC>?",
    };
    EXPECT_EQ(pc.rows(1, 13), expected);
    EXPECT_EQ(pc.rows(14, 24), std::vector<std::string>(11, ""));
    EXPECT_EQ(pc.row(25), flightPlanBar);
    EXPECT_EQ(pc.backend.cursor.row, 13);
    EXPECT_EQ(pc.backend.cursor.column, 51);
}

// Eleven fixes make ten legs. Each fix lies 10 minutes of latitude north and 3 of longitude east
// of the last, so the rows share one course and distance. The minutes carry into the degrees at
// 60: k = 5 gives 40.500 and k = 6 gives 41.000.
std::vector<testing::WaypointTexts> tenLegRoute() {
    std::vector<testing::WaypointTexts> fixes;
    for (int k = 0; k < 11; ++k) {
        // The longitude text is 7 characters long and fills its buffer of 8 with the terminator; a
        // longer format would be cut off.
        char lat[8], lon[8], ident[8];
        std::snprintf(lat, sizeof lat, "%02d.%02d0", 40 + k / 6, (k * 10) % 60);
        std::snprintf(lon, sizeof lon, "073.%02d0", 50 - k * 3);
        std::snprintf(ident, sizeof ident, "P%02d", k + 1);
        fixes.push_back({ident, lat, lon, " 13"});
    }
    return fixes;
}

// Builds a leg row from the figures that differ between legs. The course 026 and the distance 10
// are fixed, and the arguments bring their own leading blanks, so they must have the full width of
// their fields.
std::string legRow(const char* fix, const char* ete, const char* used, const char* onBoard,
                   const char* speed) {
    return std::string(" ") + fix + "  -----  026  10" + ete + " ____/____" + used + " " + onBoard +
           speed + " 00000+00";
}

TEST(FlightPlanTable, TenLegPlanPausesAfterLegNine) {
    ProgramState state = planState(makeRoute(tenLegRoute(), 4500));
    // The first leg holds the climb and the taxi fuel, so it is slower and burns more. A cruise
    // leg takes 10 miles at 118 knots, about 5 minutes, and 5 x 0.14 = 0.7 gallons.
    std::vector<std::string> legs = {
        legRow("P02", "  :07", "  2.6", " 50.4", "  82"),
        legRow("P03", "  :05", "  0.7", " 49.7", " 118"),
        legRow("P04", "  :05", "  0.7", " 49.0", " 118"),
        legRow("P05", "  :05", "  0.7", " 48.3", " 118"),
        legRow("P06", "  :05", "  0.7", " 47.6", " 118"),
        legRow("P07", "  :05", "  0.7", " 46.9", " 118"),
        legRow("P08", "  :05", "  0.7", " 46.2", " 118"),
        legRow("P09", "  :05", "  0.7", " 45.5", " 118"),
        legRow("P10", "  :05", "  0.7", " 44.8", " 118"),
    };
    FlightPlanRun paused;
    EXPECT_EQ(paused.start(state), -1);
    EXPECT_EQ(paused.trimmedRow(5), " P01  -----               OFF______       53.0     00000");
    // Leg i stands on row 5 + 2i with its elevation line below. Leg 9 therefore reaches row 23,
    // and the pause text takes row 24, the last one above the key bar.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(paused.trimmedRow(5 + 2 * i), legs[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(paused.trimmedRow(6 + 2 * i), i == 9 ? "...any key to continue" : "");
    }
    EXPECT_EQ(paused.backend.cursor.row, 24);

    // The same state is run again from the start, this time with a key to answer the pause.
    FlightPlanRun finished;
    finished.key('x');
    EXPECT_EQ(finished.start(state), -1);
    // Three rows scrolled off the top: leg 10, its elevation line and the totals followed
    // the blanked pause row.
    EXPECT_EQ(finished.trimmedRow(1), "");
    // The first fix moved from row 5 to row 2, and leg 9 from row 23 to row 20.
    EXPECT_EQ(finished.trimmedRow(2), " P01  -----               OFF______       53.0     00000");
    EXPECT_EQ(finished.trimmedRow(20), legs[8]);
    EXPECT_EQ(finished.trimmedRow(21), "");
    // The last leg burns 0.5 instead of 0.7 gallons: its 5 minutes are flown at the descent burn
    // of 0.1 per minute.
    EXPECT_EQ(finished.trimmedRow(22), legRow("P11", "  :05", "  0.5", " 44.3", " 118"));
    EXPECT_EQ(finished.trimmedRow(23), "");
    EXPECT_EQ(finished.trimmedRow(24),
              "  TOTALS==>      100  :52            8.7  44.3 115 <P>rint <O>ptions or <ESC>?");
    // The key bar on row 25 must not scroll with the table.
    EXPECT_EQ(finished.row(25), flightPlanBar);
    EXPECT_EQ(finished.backend.cursor.row, 24);
    EXPECT_EQ(finished.backend.cursor.column, 51);
}

TEST(FlightPlanTable, NineLegPlanDoesNotPause) {
    std::vector<testing::WaypointTexts> fixes = tenLegRoute();
    // Nine fixes make eight legs. The last leg is on row 21 and its elevation line on row 22, so
    // the totals still fit on row 23 without a pause.
    fixes.resize(9);
    ProgramState state = planState(makeRoute(fixes, 4500));
    FlightPlanRun pc;
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(23).substr(0, 11), "  TOTALS==>");
    EXPECT_EQ(pc.backend.cursor.row, 23);
    EXPECT_EQ(pc.backend.cursor.column, 51);
}

TEST(FlightPlanTable, FuelInPounds) {
    ProgramState state = planState(threeLegRoute());
    state.flags.fuelInPounds = true;
    FlightPlanRun pc;
    EXPECT_EQ(pc.start(state), -1);
    // 53 gallons at 6 pounds each are 318 pounds. Pounds are shown whole, with # as the last
    // character of a field as wide as the one for gallons.
    EXPECT_EQ(pc.trimmedRow(5), " KXYZ -----               OFF______       318#     00000");
    EXPECT_EQ(pc.trimmedRow(7), " ABC  116.6  073  34  :20 ____/____  27#  291# 103 00000+00");
    EXPECT_EQ(pc.trimmedRow(9), " DEF  385    067  26  :13 ____/____  11#  280# 118 00000+00");
    EXPECT_EQ(pc.trimmedRow(13),
              "  TOTALS==>      113 1:00            58#  260# 113 <P>rint <O>ptions or <ESC>?");

    // 40 gallons at 6 pounds per gallon.
    EXPECT_EQ(fuelField(40.0f, state.flags), " 240#");
    state.flags.fuelDensity = 7.2f;
    EXPECT_EQ(fuelField(40.0f, state.flags), " 288#");
    // A missing figure keeps the width of five, so the columns after it stay in place.
    EXPECT_EQ(fuelField(std::nullopt, state.flags), "  --#");
}

TEST(FlightPlanTable, LatitudeLongitudeAndVariationColumns) {
    ProgramState state = planState(threeLegRoute());
    state.flags.latLonVarToggle = "ON";
    // Waypoints count from 1, so entry 2 is ABC. The shorter longitude text must move to the right
    // in its column without changing the position: course and distance of its row stay 073 and 34.
    state.route.waypoints[2].lonText = "73.100 ";
    // West variation is positive and is added to the true course. The last leg runs 149 true,
    // which gave 163 with DEF's original 14 and gives 144 with -5. The -14 of the last fix is
    // shown but enters no course, as no leg starts there.
    state.route.waypoints[3].varText = " -5";
    state.route.waypoints[4].varText = "-14";
    FlightPlanRun pc;
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(3),
              " FIX  FREQ   MC  DIST ETE  ETA/ATA  USED  FOB  GS  WIND WCA    LAT/LON/VAR");
    EXPECT_EQ(pc.trimmedRow(5),
              " KXYZ -----               OFF______       53.0     00000    41.230/073.500/+13");
    EXPECT_EQ(pc.trimmedRow(7),
              " ABC  116.6  073  34  :20 ____/____  4.5  48.5 103 00000+00 41.400/ 73.100/+13");
    // The course of the leg from DEF takes DEF's variation.
    EXPECT_EQ(pc.trimmedRow(11),
              " KGHI -----  144  53  :27 ____/____  3.4  43.3 118 00000+00 41.101/072.050/-14");
    EXPECT_EQ(pc.trimmedRow(9).substr(60), "41.552/072.417/ -5");
}

TEST(FlightPlanTable, ColumnTexts) {
    // Each text is five characters wide. From 6000 minutes, a hundred hours, only whole hours are
    // shown, and they are cut, not rounded: 599999 minutes are 9999.98 hours and give 9999h. At
    // 10000 hours the field gives up and shows >9999.
    const std::pair<std::optional<float>, const char*> times[] = {
        {0.0f, " 0:00"},    {5.0f, "  :05"},      {45.0f, "  :45"},     {60.0f, " 1:00"},
        {90.0f, " 1:30"},   {600.0f, "10:00"},    {725.0f, "12:05"},    {5999.0f, "99:59"},
        {6000.0f, " 100h"}, {599999.0f, "9999h"}, {600000.0f, ">9999"}, {std::nullopt, " -:--"},
    };
    for (auto [minutes, text] : times)
        EXPECT_EQ(timeText(minutes), text) << (minutes ? *minutes : -1);

    // Two digits before the decimal point get the missing leading 1, so 16.6 becomes 116.6. A text
    // without a point, such as 385, gets none and is filled with blanks to five characters.
    const std::pair<const char*, const char*> frequencies[] = {
        {"16.6", "116.6"},   {"385 ", "385  "}, {"-----", "-----"}, {"122.8", "122.8"},
        {"17.95", "117.95"}, {"17.9", "117.9"}, {"1234", "1234 "},
    };
    for (auto [stored, shown] : frequencies)
        EXPECT_EQ(frequencyText(stored), shown) << stored;

    // Right-aligned in seven characters, whether the stored text has its blank in front, behind or
    // not at all.
    const std::pair<const char*, const char*> longitudes[] = {
        {"073.500", "073.500"}, {"73.500", " 73.500"},  {"73.500 ", " 73.500"},
        {" 73.500", " 73.500"}, {"105.300", "105.300"},
    };
    for (auto [stored, shown] : longitudes)
        EXPECT_EQ(longitudeText(stored), shown) << stored;

    // The plus sign takes the place of the blank before the digits; a minus is kept as stored. A
    // text with a decimal part may outgrow the three columns.
    const std::pair<const char*, const char*> variations[] = {
        {" 14", "+14"}, {"  5", " +5"}, {"  0", " +0"},
        {" -5", " -5"}, {"-14", "-14"}, {"15.5", "+15.5"},
    };
    for (auto [stored, shown] : variations)
        EXPECT_EQ(variationText(stored), shown) << stored;
}

// A plan as the wind stages leave it: winds at every fix, correction angles per leg.
ProgramState windPlan() {
    // With a cruise altitude of zero there is no climb or descent, which keeps the fuel of each
    // leg easy to work out by hand.
    ProgramState state = planState(makeRoute({{"AAA", "41.000", "073.000", " 10"},
                                              {"BBB", "40.000", "073.000", " 10"},
                                              {"CCC", "39.000", "073.000", " -5"},
                                              {"DDD", "38.000", "073.000", "  0"}},
                                             0));
    FlightPlan& plan = state.flightPlan;
    // fixWindText is given only the plan, so the variations must be carried over from the route's
    // texts before a wind can be turned to magnetic.
    convertPositions(plan, state.route);
    plan.windsMatched = true;
    // Entry 0 of these arrays is a filler, because fixes and legs count from 1.
    const float directions[] = {0, 355, 350, 2, 180};
    const float speeds[] = {0, 7.4f, 12.5f, 0, 105};
    const float corrections[] = {0, -1.7f, -0.3f, 4.5f};
    for (std::size_t k = 1; k <= 4; ++k) {
        plan.fixWindDirection[k] = directions[k];
        plan.fixWindSpeed[k] = speeds[k];
        // Four fixes have only three legs between them, so the last fix gets a wind but no leg.
        if (k <= 3) {
            plan.legs[k].planDistance = 60;
            plan.legs[k].magneticCourse = 190;
            plan.legs[k].groundSpeed = 120;
            plan.legs[k].windCorrectionAngle = corrections[k];
        }
    }
    return state;
}

TEST(FlightPlanTable, MatchedWindsShownMagneticAtEachFix) {
    ProgramState state = windPlan();
    const FlightPlan& plan = state.flightPlan;
    // 355 true with 10 west is 005; 350 with 10 west is north, shown 360; 2 with 5 east is
    // 357; 105 knots does not fit two digits and shows its overflow, which keeps a blank
    // before the correction angle.
    EXPECT_EQ(fixWindText(plan, 1), "00507");
    EXPECT_EQ(fixWindText(plan, 2), "36013");
    EXPECT_EQ(fixWindText(plan, 3), "35700");
    EXPECT_EQ(fixWindText(plan, 4), "180%105");
    // The angle is rounded to whole degrees but keeps its sign: -1.7 gives -02, and -0.3 gives
    // -00, not +00. A half goes up, so 4.5 gives +05.
    EXPECT_EQ(correctionAngleText(plan, plan.legs[1]), "-02");
    EXPECT_EQ(correctionAngleText(plan, plan.legs[2]), "-00");
    EXPECT_EQ(correctionAngleText(plan, plan.legs[3]), "+05");
    // A copy is marked, so the plan itself still has its three good legs for the table below.
    FlightPlanLeg unsolvable = plan.legs[3];
    unsolvable.noSolution = true;
    EXPECT_EQ(correctionAngleText(plan, unsolvable), "---");

    // The first leg carries the taxi fuel.
    RecordedTable table;
    // The log fills in the times and the fuel, so it has to run before the table is written. Each
    // leg is 60 miles at 120 knots, 30 minutes, and burns 30 x 0.14 = 4.2 gallons; the first adds
    // 1.4 and shows 5.6.
    computeLegLog(state.flightPlan, state.route, state.planFigures);
    EXPECT_TRUE(writeFlightPlanTable(table, planTableOf(state)));
    ASSERT_EQ(table.lines.size(), 13u);
    // Recorded lines are not trimmed: the elevation line of a fix without an elevation still holds
    // one blank.
    EXPECT_EQ(table.lines[5], " ");
    EXPECT_EQ(table.lines[4], " AAA  -----               OFF______       53.0     00507");
    EXPECT_EQ(table.lines[6], " BBB  -----  190  60  :30 ____/____  5.6  47.4 120 36013-02");
    EXPECT_EQ(table.lines[8], " CCC  -----  190  60  :30 ____/____  4.2  43.2 120 35700-00");
    EXPECT_EQ(table.lines[10], " DDD  -----  190  60  :30 ____/____  4.2  39.0 120 180%105 +05");
}

TEST(FlightPlanTable, WindColumnsWithoutMatchedWinds) {
    ProgramState state = windPlan();
    // The winds and angles stay in the plan, but without this flag they must read as calm and
    // zero.
    state.flightPlan.windsMatched = false;
    EXPECT_EQ(fixWindText(state.flightPlan, 1), "00000");
    EXPECT_EQ(correctionAngleText(state.flightPlan, state.flightPlan.legs[1]), "+00");
}

TEST(FlightPlanTable, LegsWithoutAValidSolutionKeepTheColumns) {
    PlanFigures figures = testing::sampleFigures();
    // Without a cruise speed no leg has a time, so its fuel and ground speed turn to dashes as
    // well. Course and distance depend on the positions alone and remain. The dashes are as wide
    // as the figures, which keeps the prompt at column 51.
    figures.tasCruise = 0;
    ProgramState state = planState(threeLegRoute(), figures);
    FlightPlanRun pc;
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(7), " ABC  116.6  073  34 -:-- ____/____ --.-  --.- --- 00000+00");
    EXPECT_EQ(pc.trimmedRow(11), " KGHI -----  163  53 -:-- ____/____ --.-  --.- --- 00000+00");
    EXPECT_EQ(pc.trimmedRow(13),
              "  TOTALS==>      113 -:--           --.-  --.- --- <P>rint <O>ptions or <ESC>?");
}

// A figure that fills its field's first position, or overflows it, never runs into the text
// before it: a blank stands between them and the rest of the row moves right, on the screen and
// on paper alike. Fields that adjoin by design (the fix and its frequency, the wind and the
// correction angle) stay together.
TEST(FlightPlanTable, FiguresNeverRunTogether) {
    struct Leg {
        float distance, minutes, fuel, fuelOnBoard, groundSpeed;
    };
    // The first case is the pattern; each of the others widens one or more figures, and what
    // follows them has to move right.
    struct Case {
        const char* what;
        Leg leg;
        const char* row;
    };
    const Case cases[] = {
        {"figures that fit",
         {340, 200, 45.1f, 12.3f, 102},
         " BBBBB116.6  190 340 3:20 ____/____ 45.1  12.3 102 00000+00"},
        {"four-digit distance, forty hours",
         {4719, 2402, 45.1f, 12.3f, 118},
         " BBBBB116.6  190 4719 40:02 ____/____ 45.1  12.3 118 00000+00"},
        {"a hundred gallons used, fuel below -99.9",
         {340, 200, 123.4f, -110.5f, 102},
         " BBBBB116.6  190 340 3:20 ____/____ 123.4 %-110.5 102 00000+00"},
        {"fuel used below -99.9",
         {340, 200, -110.5f, 12.3f, 102},
         " BBBBB116.6  190 340 3:20 ____/____ %-110.5  12.3 102 00000+00"},
        {"a ground speed of four digits",
         {340, 200, 45.1f, 12.3f, 1234},
         " BBBBB116.6  190 340 3:20 ____/____ 45.1  12.3 1234 00000+00"},
    };
    for (const Case& c : cases) {
        ProgramState state = planState(makeRoute(
            {{"AAA", "41.000", "073.000", " 10"}, {"BBBBB", "40.000", "073.000", " 10", "16.6"}},
            0));
        FlightPlan& plan = state.flightPlan;
        convertPositions(plan, state.route);
        FlightPlanLeg& leg = plan.legs[1];
        // The figures are put straight into the leg and no log is computed, so the test sees only
        // how the table lays them out. For instance, 2402 minutes must come out as 40:02, one
        // column wider than 3:20.
        leg.planDistance = c.leg.distance;
        leg.magneticCourse = 190;
        leg.groundSpeed = c.leg.groundSpeed;
        leg.legMinutes = c.leg.minutes;
        leg.legFuel = c.leg.fuel;
        leg.fuelOnBoard = c.leg.fuelOnBoard;
        plan.totals = {c.leg.distance, c.leg.minutes, c.leg.fuel, c.leg.fuelOnBoard, 102};
        RecordedTable table;
        EXPECT_TRUE(writeFlightPlanTable(table, planTableOf(state)));
        // Four lines down to the column heads, two for the first fix, two for the leg and one for
        // the totals.
        ASSERT_EQ(table.lines.size(), 9u) << c.what;
        EXPECT_EQ(table.lines[6], c.row) << c.what;
    }

    // The totals row: a distance of four digits and a time of ten hours or more.
    ProgramState state = planState(threeLegRoute());
    // Only the totals are filled in, and only the last line is checked. 19 x 60 + 19 minutes must
    // read 19:19.
    state.flightPlan.totals = {2271, 19 * 60 + 19, 99.1f, 12.3f, 118};
    RecordedTable table;
    EXPECT_TRUE(writeFlightPlanTable(table, planTableOf(state)));
    EXPECT_EQ(table.lines.back(), "  TOTALS==>     2271 19:19           99.1  12.3 118");
}

TEST(FlightPlanTable, HundredsOfHoursAndOverflowingFields) {
    PlanFigures slow = testing::sampleFigures();
    slow.tasCruise = 0.3f;
    // With no rate of climb the log holds no climb, and this zero must not turn into an infinite
    // time. The first leg is then all cruise: 114.8 hours at 8.4 gallons per hour are about 964
    // gallons, and 1.4 for taxi makes 965.6. Taken from 53, that leaves -912.6.
    slow.rateOfClimb = 0;
    ProgramState state = planState(threeLegRoute(), slow);
    FlightPlanRun pc;
    EXPECT_EQ(pc.start(state), -1);
    // 34.4 miles at 0.3 knots: 114.8 hours, shown as whole hours; the fuel on board runs
    // below -99.9 and takes the overflow form. The fuel used fills its field's first position
    // and stands a blank away from the blanks for ETA and ATA.
    EXPECT_EQ(pc.trimmedRow(7), " ABC  116.6  073  34 114h ____/____ 965.6 %-912.6   0 00000+00");
    EXPECT_EQ(pc.trimmedRow(13).substr(0, 25), "  TOTALS==>      113 377h");
    // The prompt's rows are searched too, as a division by zero could show up in the totals as
    // well as in a leg.
    for (int row = 1; row <= 24; ++row) {
        EXPECT_EQ(pc.row(row).find("inf"), std::string::npos) << row;
        EXPECT_EQ(pc.row(row).find("nan"), std::string::npos) << row;
    }

    PlanFigures fast = testing::sampleFigures();
    // At this speed a leg takes no measurable time, so 0:00 is a real figure here and not the
    // dashes of a missing one. The five-digit ground speed overflows its three columns, gets the
    // percent sign and moves the wind to the right.
    fast.tasCruise = 12345;
    fast.tasClimb = 12345;
    ProgramState quick = planState(threeLegRoute(), fast);
    FlightPlanRun pc2;
    EXPECT_EQ(pc2.start(quick), -1);
    EXPECT_EQ(pc2.trimmedRow(9), " DEF  385    067  26 0:00 ____/____  0.0  51.3 %12345 00000+00");
}

} // namespace
} // namespace corvella
