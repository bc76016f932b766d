/*
 * Drives the OPTIONS menu with typed keys on a scripted PC and checks both the screen and the
 * program state. Each scenario starts from a fresh plan of two waypoints, opens the menu with O
 * from the flight plan and goes on until the script runs out or a screen outside the fixture's
 * loop is next. The menu stands at row 16 until a dialog needs the message area, which moves it to
 * row 13; making a new plan puts it back. The last test calls the route reversal directly, without
 * a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvella/routes/route_reversal.h"
#include "options_fixture.h"

namespace corvella {
namespace {

using testing::PlanScreensRun;

// The line is built by appending because the dash takes several bytes in UTF-8, so the string
// constructor that repeats one char cannot make it.
std::string horizontalLine() {
    std::string line = " ";
    for (int i = 0; i < 76; ++i)
        line += "─";
    return line;
}

// Must stay above sampleMenu, which copies it: these constants are initialised in the order they
// are written.
const std::string separator = horizontalLine();

// The menu for the unchanged sample plan, in knots and miles per hour, gallons and pounds. For
// example, 118 knots times 1.15 is 135.7, shown as 136, and 1.4 gallons at 6 pounds are 8.4, shown
// as 8.
const std::vector<std::string> sampleMenu = {
    separator,
    " OPTIONS MENU: Enter parameter to change on present FLIGHT PLAN",
    " <A> TAS   CLIMB =  80/ 92  Kts/Mph       <F> FUELonBOARD = 53.0/318  Gal/Lbs",
    " <B> TAS  CRUISE = 118/136  Kts/Mph       <G> FUEL   TAXI =  1.4/  8  Gal/Lbs",
    " <C> RATEofCLIMB = 650      Fpm           <H> BURN  CLIMB = 10.5/ 63  Gph/Pph",
    " <D> RATEofDSCNT = 500      Fpm           <I> BURN CRUISE =  8.4/ 50  Gph/Pph",
    " <E> CRUISE  ALT = 5000     Ft            <J> BURN  DSCNT =  6.0/ 36  Gph/Pph",
    separator,
    " <W>ind is (OFF), <M>ake new FLIGHT PLAN, <S>how MORE OPTIONS, or <ESC>ape",
};

// The bar fills the whole row, 36 + 11 + 11 + 22 = 80 columns, so it can be compared with a row
// that is not trimmed.
const std::string optionsBar =
    std::string(36, ' ') + "^Fuel      " + std::string(11, ' ') + "^Route     ^Wind      ";

ProgramState plan() {
    return testing::planState(testing::twoWaypointRoute());
}

// Compares nine rows from top on; the menu passed in must have at least nine lines.
void expectMenuAt(const PlanScreensRun& pc, int top, const std::vector<std::string>& menu) {
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(pc.trimmedRow(top + i), menu[i]) << "row " << top + i;
}

TEST(OptionsMenu, DrawnFromRowSixteenUnderTheTable) {
    ProgramState state = plan();
    PlanScreensRun pc;
    pc.key('O');
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(9).substr(0, 11), "  TOTALS==>");
    expectMenuAt(pc, 16, sampleMenu);
    EXPECT_EQ(pc.row(25), optionsBar);
    // The right-hand items begin in column 43, whatever the widths of the figures to their left.
    for (int row = 18; row <= 22; ++row)
        EXPECT_EQ(pc.page().at(row, 43).byte, '<') << row;
}

TEST(OptionsMenu, ALongTableIsScrolledUpSoThatItsTotalsEndOnRowFifteen) {
    std::vector<testing::WaypointTexts> waypoints;
    // Eight waypoints from 41.000 down to 34.000, enough to carry the table into the rows the menu
    // needs.
    for (int i = 0; i < 8; ++i)
        waypoints.push_back(
            {"W" + std::to_string(i), std::to_string(41 - i) + ".000", "073.000", " 10"});
    ProgramState state = testing::planState(testing::makeRoute(waypoints, 5000));
    PlanScreensRun pc;
    pc.key('O');
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(15).substr(0, 11), "  TOTALS==>");
    expectMenuAt(pc, 16, sampleMenu);
}

TEST(OptionsMenu, TheMessageAreaScrollsTheScreenOnceAndTheMenuStandsFromRowThirteen) {
    ProgramState state = plan();
    PlanScreensRun pc;
    // Two dialogs are opened, A and C, each left unchanged with Return. The second must not scroll
    // again.
    pc.type("OA\rC\r");
    EXPECT_EQ(pc.start(state), -1);
    // The totals move from row 9 to row 6 and the menu from 16 to 13, so the single scroll is
    // three rows.
    EXPECT_EQ(pc.trimmedRow(6).substr(0, 11), "  TOTALS==>");
    expectMenuAt(pc, 13, sampleMenu);
    // A second separator follows the menu, whose own last line is row 21. Rows 23 and 24 below it
    // are the message area, empty again once a dialog has ended.
    EXPECT_EQ(pc.trimmedRow(22), separator);
    EXPECT_EQ(pc.trimmedRow(23), "");
    EXPECT_EQ(pc.trimmedRow(24), "");
    EXPECT_TRUE(state.optionsMenuScrolled);
}

TEST(OptionsMenu, TheChangeDialogOfAFigure) {
    ProgramState state = plan();
    PlanScreensRun pc;
    // No Return is typed, so the run stops inside the dialog with the entry still open.
    pc.type("OB130");
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(22), separator);
    EXPECT_EQ(pc.trimmedRow(23),
              "Old TAS CRUISE = 118  /136    Kts/Mph      ...Hit <RET> for no change");
    // The field is marked five places wide; the two not yet typed over keep their shading.
    EXPECT_EQ(pc.trimmedRow(24), "New TAS CRUISE = 130▒▒");
}

// Figures typed in the menu belong to the present plan, and the airplane's own figures must stay
// as they were. Fuel burns are typed per hour but kept per minute, so 12 becomes 12 / 60. An empty
// entry and a typed 0 both leave the old value. E is absent because the cruise altitude belongs to
// the route.
TEST(OptionsMenu, LettersChangeThePlanFiguresOnly) {
    struct Case {
        const char* keys;
        Figure figure;
        float value;
    };
    const Case cases[] = {
        {"A90\r", Figure::tasClimb, 90},
        {"B130\r", Figure::tasCruise, 130},
        {"C700\r", Figure::rateOfClimb, 700},
        {"D400\r", Figure::rateOfDescent, 400},
        {"F60\r", Figure::blockFuel, 60},
        {"G2\r", Figure::fuelTaxi, 2},
        {"H12\r", Figure::burnClimb, 12.0f / 60},
        {"I9\r", Figure::burnCruise, 9.0f / 60},
        {"J7.2\r", Figure::burnDescent, 7.2f / 60},
        {"B\r", Figure::tasCruise, 118},
        {"B0\r", Figure::tasCruise, 118},
    };
    for (const Case& c : cases) {
        ProgramState state = plan();
        const PlanFigures before = state.presentAirplane.figures;
        PlanScreensRun pc;
        pc.key('O').type(c.keys);
        EXPECT_EQ(pc.start(state), -1) << c.keys;
        EXPECT_FLOAT_EQ(figureOf(state.planFigures, c.figure), c.value) << c.keys;
        EXPECT_EQ(state.presentAirplane.figures, before) << c.keys;
    }
}

TEST(OptionsMenu, PoundsAreTypedInPoundsWhenTheFuelUnitIsPounds) {
    ProgramState state = plan();
    state.flags.fuelInPounds = true;
    PlanScreensRun pc;
    pc.type("OF360\r");
    EXPECT_EQ(pc.start(state), -1);
    // The figure is kept in gallons whatever unit is typed: 360 pounds at 6 pounds per gallon are
    // 60 gallons.
    EXPECT_FLOAT_EQ(state.planFigures.blockFuel, 60);
}

// The menu's whole miles per hour add 0.5, its whole pounds 0.51, before the integer part.
TEST(OptionsMenu, RoundingOfMilesPerHourAndPounds) {
    struct Case {
        const char* what;
        Figure figure;
        float value;
        float density;
        int row; // of the menu, from 0
        const char* text;
    };
    // The cases lie close to the rounding limits. 12.4921875 + 0.51 is just over 13, where 0.5
    // would have left it at 12; 12.48 + 0.51 is 12.99 and stays 12. 999.48 + 0.51 is 999.99, still
    // three digits, while 999.6 + 0.51 passes 1000 and takes the fourth column. For -10 knots,
    // -11.5 + 0.5 gives -11.
    const Case cases[] = {
        {"10 knots are 11.5 mph", Figure::tasClimb, 10, 6, 2,
         " <A> TAS   CLIMB =  10/ 12  Kts/Mph"},
        {"-10 knots: the integer part of -11.0", Figure::tasClimb, -10, 6, 2,
         " <A> TAS   CLIMB = -10/-11  Kts/Mph"},
        {"12.4921875 pounds round up with 0.51", Figure::fuelTaxi, 12.4921875f, 1, 3,
         "   <G> FUEL   TAXI = 12.5/ 13  Gal/Lbs"},
        {"12.48 pounds round down", Figure::fuelTaxi, 12.48f, 1, 3,
         "   <G> FUEL   TAXI = 12.5/ 12  Gal/Lbs"},
        {"166.5 gallons are 999 pounds", Figure::blockFuel, 166.5f, 6, 2,
         "   <F> FUELonBOARD =166.5/999  Gal/Lbs"},
        {"999.48 pounds: three digits", Figure::blockFuel, 166.58f, 6, 2,
         "   <F> FUELonBOARD =166.6/999  Gal/Lbs"},
        {"166.6 gallons are 1000 pounds in four digits", Figure::blockFuel, 166.6f, 6, 2,
         "   <F> FUELonBOARD =166.6/1000 Gal/Lbs"},
        {"999.49 pounds that round to 1000 take four digits", Figure::blockFuel, 999.49f, 1, 2,
         "   <F> FUELonBOARD =999.5/1000 Gal/Lbs"},
    };
    for (const Case& c : cases) {
        ProgramState state = plan();
        // The figure is set directly and not through a dialog, so the menu is still at row 16 when
        // it is read.
        figureOf(state.planFigures, c.figure) = c.value;
        state.flags.fuelDensity = c.density;
        PlanScreensRun pc;
        pc.key('O');
        EXPECT_EQ(pc.start(state), -1) << c.what;
        const std::string row = pc.row(16 + c.row);
        const bool right = c.figure != Figure::tasClimb;
        // Cuts out one of the two items on the row. The left item has a single space before its
        // bracket, so the first match of three spaces and a bracket is the right item, starting at
        // column 40; the left item is taken from the 39 columns before it.
        EXPECT_EQ(pc::testing::trimRight(right ? row.substr(row.find("   <")) : row.substr(0, 39)),
                  c.text)
            << c.what;
    }
}

TEST(OptionsMenu, CruiseAltitudeTyped) {
    struct Case {
        const char* typed;
        float altitude;
        const char* item;
    };
    // An empty entry keeps 5000. Text that is no number, a negative altitude, 100000 and 1E39,
    // which is beyond the range of a float, all end as 0, and 0 suppresses the climb profile.
    // 9999.6 is stored as typed, although the menu rounds it to 10000.
    const Case cases[] = {
        {"", 5000, " <E> CRUISE  ALT = 5000     Ft"},
        {"4500", 4500, " <E> CRUISE  ALT = 4500     Ft"},
        {"0", 0, " <E> CLIMB PROFILE SUPPRESSED"},
        {"high", 0, " <E> CLIMB PROFILE SUPPRESSED"},
        {"12000", 12000, " <E> CRUISE  ALT = 12000    Ft"},
        {"10000", 10000, " <E> CRUISE  ALT = 10000    Ft"},
        {"9999.6", 9999.6f, " <E> CRUISE  ALT = 10000    Ft"},
        {"-500", 0, " <E> CLIMB PROFILE SUPPRESSED"},
        {"100000", 0, " <E> CLIMB PROFILE SUPPRESSED"},
        {"1E39", 0, " <E> CLIMB PROFILE SUPPRESSED"},
    };
    for (const Case& c : cases) {
        ProgramState state = plan();
        PlanScreensRun pc;
        pc.type("OE").type(c.typed).type("\r");
        EXPECT_EQ(pc.start(state), -1) << c.typed;
        EXPECT_FLOAT_EQ(state.route.cruiseAltitude, c.altitude) << c.typed;
        // The dialog has moved the menu to row 13, so its seventh line, item E, is on row 19. The
        // cut at 41 columns leaves out item J beside it.
        EXPECT_EQ(pc::testing::trimRight(pc.row(19).substr(0, 41)), c.item) << c.typed;
    }
}

TEST(OptionsMenu, TheCruiseAltitudeDialog) {
    ProgramState state = plan();
    PlanScreensRun pc;
    pc.type("OE");
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(23), "Old CRUISE ALT = 5000  Ft");
    EXPECT_EQ(pc.trimmedRow(24), "New CRUISE ALT = ▒▒▒▒▒");
    EXPECT_EQ(pc.backend.cursor.row, 24);
    // The label "New CRUISE ALT = " takes 17 columns, so typing begins in column 18.
    EXPECT_EQ(pc.backend.cursor.column, 18);
}

TEST(OptionsMenu, AltitudeZeroPlansWithoutClimb) {
    ProgramState state = plan();
    PlanScreensRun pc;
    pc.type("OE0\rM");
    EXPECT_EQ(pc.start(state), -1);
    // The departure lies at 100 feet, yet a cruise altitude of 0 must give no climb time at all.
    EXPECT_EQ(state.flightPlan.climbMinutes, 0);
    // The dialog had scrolled the menu, and making the plan clears that mark.
    EXPECT_FALSE(state.optionsMenuScrolled);
}

TEST(OptionsMenu, TheWindToggleAndTheFuelUnit) {
    ProgramState state = plan();
    PlanScreensRun pc;
    pc.type("OW");
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(state.flags.windToggle, "ON");
    // ON is one letter shorter than OFF, and the extra space after the comma makes up for it, so
    // the rest of the line keeps its columns.
    EXPECT_EQ(pc.trimmedRow(24).substr(0, 18), " <W>ind is (ON),  ");

    ProgramState pounds = plan();
    PlanScreensRun unit;
    unit.key('O').key(pc::keys::ctrlF);
    EXPECT_EQ(unit.start(pounds), -1);
    EXPECT_TRUE(pounds.flags.fuelInPounds);
    EXPECT_EQ(unit.trimmedRow(23),
              "Enter all fuel in POUNDS, fuel on FLIGHT PLAN will be displayed in POUNDS");
    EXPECT_EQ(unit.trimmedRow(24), "...any key to continue");
    // The message for the fuel unit scrolls the screen as a dialog does, so the menu is found at
    // row 13.
    expectMenuAt(unit, 13, sampleMenu); // both units are shown all the time
}

TEST(OptionsMenu, KeysThatOnlyRedrawOrAreIgnored) {
    // Menu letters count in capitals only: the small ones must neither open a dialog nor switch
    // the wind. The Return after m shows that no entry field was waiting for it.
    for (const char* keys : {"Oabcdefw", "Om\r", "Ox"}) {
        ProgramState state = plan();
        const PlanFigures before = state.planFigures;
        PlanScreensRun pc;
        pc.type(keys).scan(pc::keys::del); // 0 83: never the letter S
        EXPECT_EQ(pc.start(state), -1) << keys;
        EXPECT_EQ(state.planFigures, before) << keys;
        EXPECT_EQ(state.flags.windToggle, "OFF") << keys;
        EXPECT_FALSE(state.optionsMenuScrolled) << keys;
        // The menu is still at row 16, so none of these keys opened the message area.
        expectMenuAt(pc, 16, sampleMenu);
    }
}

TEST(OptionsMenu, EscapeAsksToReturnToPrimaryDefaults) {
    ProgramState state = plan();
    PlanScreensRun asked;
    asked.key('O').key(pc::keys::escape);
    EXPECT_EQ(asked.start(state), -1);
    // The question is padded to 80 columns, 41 + 39, so nothing of the menu line it replaces may
    // remain.
    EXPECT_EQ(asked.row(24), " Return to PRIMARY DEFAULTS Screen? (Y/N)" + std::string(39, ' '));

    PlanScreensRun no;
    no.key('O').key(pc::keys::escape).key('n');
    EXPECT_EQ(no.start(state), -1);
    expectMenuAt(no, 16, sampleMenu);

    // Unlike the menu letters, the answer is taken in either case. The result is 0 because the
    // fixture returns when PRIMARY DEFAULTS is next and was not asked for.
    for (char yes : {'Y', 'y'}) {
        ProgramState left = plan();
        PlanScreensRun pc;
        pc.key('O').key(pc::keys::escape).key(yes);
        EXPECT_EQ(pc.start(left), 0);
        EXPECT_EQ(pc.reached, Screen::enterPrimaryDefaults);
    }
}

TEST(OptionsMenu, ANewPlanWithAChangedCruiseSpeedAndBackToTheProfile) {
    ProgramState state = plan();
    PlanScreensRun pc;
    pc.type("OB200\rM");
    EXPECT_EQ(pc.start(state), -1);
    const float newSpeed = state.flightPlan.legs[1].groundSpeed;
    // The same plan without any change gives the ground speed and totals to compare with.
    ProgramState unchanged = plan();
    PlanScreensRun before;
    EXPECT_EQ(before.start(unchanged), -1);
    EXPECT_GT(newSpeed, unchanged.flightPlan.legs[1].groundSpeed);
    EXPECT_NE(pc.trimmedRow(9), before.trimmedRow(9));

    PlanScreensRun back;
    ProgramState again = plan();
    back.type("OB200\rM").key(pc::keys::escape).type("Y");
    // With true the fixture runs PRIMARY DEFAULTS as well, so the script ends on that screen and
    // not at the step to it.
    EXPECT_EQ(back.start(again, Screen::flightPlan, true), -1);
    EXPECT_EQ(back.trimmedRow(9).substr(0, 40), " <B> TAS  CRUISE = 118.0/135.7 (Kts/Mph)");
    // The 200 knots belonged to the plan alone; going back to PRIMARY DEFAULTS restores the
    // airplane's 118.
    EXPECT_FLOAT_EQ(again.planFigures.tasCruise, 118);
}

TEST(OptionsMenu, WindsSwitchedOnThatMatchNoWaypointGiveTheCaution) {
    ProgramState state = plan();
    // ZZZ is not on the route, so the wind table has an entry but no waypoint can match it.
    state.windTable.entry(1) = {"ZZZ", 270, 30};
    PlanScreensRun pc;
    pc.type("OWM");
    // The run stops in the caution, which waits for a Return that the script does not hold.
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(state.flags.windToggle, "ON");
    EXPECT_EQ(pc.trimmedRow(2), "Assembling Flight Plan data...");
    EXPECT_EQ(pc.trimmedRow(5), "CAUTION: NO WINDS were found for waypoints entered...");
    EXPECT_FALSE(state.flightPlan.windsMatched);

    ProgramState matched = plan();
    matched.windTable.entry(1) = {"BBB", 270, 30};
    PlanScreensRun windy;
    windy.type("OWM");
    EXPECT_EQ(windy.start(matched), -1);
    EXPECT_TRUE(matched.flightPlan.windsMatched);
    // With a match there is no caution to answer, and the same keys lead straight to the finished
    // table.
    EXPECT_EQ(windy.trimmedRow(9).substr(0, 11), "  TOTALS==>");
}

TEST(OptionsMenu, FiguresOfZeroOrBelowMakeAPlanWithoutMadeUpFigures) {
    // A typed 0 means no change, but a negative figure is accepted, so these keys really reach the
    // computation with speeds below zero.
    for (const char* keys : {"OB-5\rA-5\rM", "OC-650\rB-1\rA-1\rM"}) {
        ProgramState state = plan();
        PlanScreensRun pc;
        pc.type(keys);
        EXPECT_EQ(pc.start(state), -1) << keys;
        // The leg is marked as having no solution. The totals still give the distance of 60, which
        // needs no speed, and show dashes for the rest.
        EXPECT_TRUE(state.flightPlan.legs[1].noSolution) << keys;
        EXPECT_EQ(pc.trimmedRow(9).substr(0, 50),
                  "  TOTALS==>       60 -:--           --.-  --.- ---")
            << keys;
    }
}

TEST(OptionsMenu, MakeStartsTheMenuFromRowSixteenAgain) {
    ProgramState state = plan();
    PlanScreensRun pc;
    // A scrolls the menu to row 13, M makes the plan, and O must open the menu at row 16 as if for
    // the first time.
    pc.type("OA\rMO");
    EXPECT_EQ(pc.start(state), -1);
    expectMenuAt(pc, 16, sampleMenu);
}

TEST(OptionsMenu, ReversingTheRouteAndPlanningIt) {
    ProgramState state = plan();
    PlanScreensRun pc;
    pc.key('O').key(pc::keys::ctrlR);
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(22), separator);
    EXPECT_EQ(pc.trimmedRow(23), "  Route has been reversed: BBB to AAA   ...any key to continue "
                                 "(activate <S>how");
    EXPECT_EQ(pc.trimmedRow(24), "MORE OPTIONS menu to save this Route to disk)");
    // The route's ends stand out in reverse colours: the text before them is 27 columns long, so
    // "BBB to AAA" covers columns 28 to 37. Column 41, the first dot of the prompt, is normal
    // again.
    EXPECT_EQ(pc.page().at(23, 28).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(23, 37).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(23, 41).colours, pc::normalColours);
    expectMenuAt(pc, 13, sampleMenu);

    ProgramState replanned = plan();
    PlanScreensRun m;
    // The space only answers the message's wait for a key; M then plans the reversed route.
    m.key('O').key(pc::keys::ctrlR).key(' ').key('M');
    EXPECT_EQ(m.start(replanned), -1);
    EXPECT_EQ(m.trimmedRow(1).substr(66), "BBB to AAA");
    // The departure is now BBB, whose elevation is 2000 and not AAA's 100. The climb of 3000 feet
    // at 650 a minute takes about 4.6 minutes, counted as 5.
    EXPECT_FLOAT_EQ(replanned.flightPlan.departureElevation, 2000);
    EXPECT_FLOAT_EQ(replanned.flightPlan.climbMinutes, 5); // (5000 - 2000) / 650
    EXPECT_FLOAT_EQ(replanned.flightPlan.positions[1].latitude, 40);
}

TEST(RouteReversal, SlotsAndPositionsTradePlacesAndTwiceRestores) {
    ProgramState state = testing::planState(
        testing::makeRoute({{"KAAA", "41.000", "073.000", " 10", "116.8", "e 100"},
                            {"BBB", "40.000", "074.000", " 11"},
                            {"CCCCC", "39.000", "075.000", " 12", "-----", "e2000"}},
                           5000));
    state.route.waypoints[4].ident = "KEEP"; // beyond the route
    // These positions differ on purpose from the waypoint texts, 40 against 41.000 in slot 1. The
    // checks can therefore tell positions that were swapped from positions converted again from
    // the texts.
    for (int k = 1; k <= 3; ++k)
        state.flightPlan.positions[k] = {41.0f - k, 72.0f + k, 9.0f + k};
    const Route route = state.route;
    const FlightPlan plan = state.flightPlan;

    reverseRoute(state.route, state.flightPlan);
    for (int k = 1; k <= 3; ++k) {
        // With three waypoints slot k trades with slot 4 - k: 1 with 3, while 2 keeps its place.
        EXPECT_EQ(state.route.waypoints[k], route.waypoints[4 - k]) << k;
        EXPECT_FLOAT_EQ(state.flightPlan.positions[k].latitude, plan.positions[4 - k].latitude);
        EXPECT_FLOAT_EQ(state.flightPlan.positions[k].longitude, plan.positions[4 - k].longitude);
        EXPECT_FLOAT_EQ(state.flightPlan.positions[k].variation, plan.positions[4 - k].variation);
    }
    // Reversal must stop at the route's count and leave the slots behind it alone.
    EXPECT_EQ(state.route.waypoints[4].ident, "KEEP");

    reverseRoute(state.route, state.flightPlan);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(state.route.waypoints[k], route.waypoints[k]) << k;
    EXPECT_FLOAT_EQ(state.flightPlan.positions[1].latitude, 40);
}

} // namespace
} // namespace corvella
