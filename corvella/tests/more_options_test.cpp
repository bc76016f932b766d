/*
 * Plays scripted keys on the MORE OPTIONS screen and compares what is left behind: screen rows,
 * printer bytes, bells and program flags. Keys, flags and printer faults are set up first, because
 * start() then plays the whole script at once. It gives -1 when the keys run out with a screen
 * still waiting, and 0 after a confirmed quit. The state outlives the run, so one test hands it to
 * another screen. The last two tests enter from the flight plan and compare the final screen with
 * a reference run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options_fixture.h"

namespace corvella {
namespace {

using testing::PlanScreensRun;

// Screen rows count from 1, so row n is menuRows[n - 1]. The entries carry no trailing blanks
// because they are compared with trimmedRow().
const std::vector<std::string> menuRows = {
    "                          ╔═══════════════════╗",
    "                          ║ MORE OPTIONS menu ║",
    "                          ║   <ESC> to exit   ║",
    "                          ╚═══════════════════╝",
    "       Options listed may be activated/deactivated from THIS menu,",
    "                     or from the menus listed below.",
    "    Whenever allowed, these options are displayed at bottom of screen.",
    "Activate options with the CONTROL (^) key, and the appropriate option key.",
    "",
    "       PRIMARY DEFAULTS                         WAYPOINT ENTRY screen",
    "^D  set fuel Density                     ^R  Route files (select Route)",
    "^F  Fuel pounds/gallons (toggle)",
    "^Q  Quit program (<Q>uit also works)            FLIGHT PLAN screen",
    "                                         ^C  Condensed/normal print (toggle)",
    "       OPTIONS menu                      ^E  Eject page from printer",
    "^F  Fuel pounds/gallons (toggle)",
    "^R  Route files (reverse Route)                 PROGRAM CONTROL menu",
    "^W  WIND TABLE access                    ^Q  Quit program (<Q>uit also works)",
    "",
    "       MORE OPTIONS menu                        AIRPLANE EDIT mode",
    "^R  Route files (save Route)             ^F  Fuel pounds/gallons (toggle)",
};

// All 80 columns, trailing blanks included, since row 25 is compared untrimmed.
const std::string fullBar =
    "   ^Cndnsd    ^Density   ^Eject     ^Fuel      ^Quit      ^Route     ^Wind      ";

// The state is a member so that a test can set flags before the run and read them after it. This
// start() hides the ones of PlanScreensRun, so a test that begins on another screen uses
// PlanScreensRun itself.
struct MoreOptionsRun : PlanScreensRun {
    ProgramState state = testing::planState(testing::twoWaypointRoute());
    int start() { return PlanScreensRun::start(state, Screen::moreOptions); }
};

TEST(MoreOptions, DrawnAsTheGuideToEveryControlKey) {
    MoreOptionsRun pc;
    EXPECT_EQ(pc.start(), -1);
    for (int row = 1; row <= 21; ++row)
        EXPECT_EQ(pc.trimmedRow(row), menuRows[row - 1]) << "row " << row;
    // Row 22 stays blank between the guide and rows 23 and 24, where messages appear.
    EXPECT_EQ(pc.trimmedRow(22), "");
    EXPECT_EQ(pc.row(25), fullBar);
}

TEST(MoreOptions, CondensedPrintTwiceSendsBothCodes) {
    MoreOptionsRun pc;
    pc.key(pc::keys::ctrlC);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23), "Condensed print will be sent to printer");
    EXPECT_EQ(pc.trimmedRow(24), "...any key to continue");
    EXPECT_EQ(pc.printerPort.bytes, "\x1b\x0f");

    MoreOptionsRun twice;
    // The space ends the pause after the first ^C. Without it the second ^C would be taken as the
    // any key and the print mode would not change back.
    twice.key(pc::keys::ctrlC).key(' ').key(pc::keys::ctrlC);
    EXPECT_EQ(twice.start(), -1);
    EXPECT_EQ(twice.trimmedRow(23), "Normal print will be sent to printer");
    // The port gathers the bytes of the whole run: the condensed code first, then the reset code.
    EXPECT_EQ(twice.printerPort.bytes, "\x1b\x0f\x1b@");
    EXPECT_FALSE(twice.state.flags.condensedPrint);
}

TEST(MoreOptions, APrinterOffLine) {
    MoreOptionsRun pc;
    pc.printerPort.failOpen = pc::PrinterStatus::unavailable;
    pc.key(pc::keys::ctrlC);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23), "PRINTER OFF LINE");
    EXPECT_EQ(pc.trimmedRow(24), "...any key to continue");
    EXPECT_EQ(pc.backend.bells, 1);
    // The flag changes even though nothing could be sent, so the next ^C counts as the change back
    // to normal print.
    EXPECT_TRUE(pc.state.flags.condensedPrint);

    // The printer back on line: the next ^C sends the reset code.
    MoreOptionsRun next;
    next.state.flags.condensedPrint = true;
    next.key(pc::keys::ctrlC);
    EXPECT_EQ(next.start(), -1);
    EXPECT_EQ(next.printerPort.bytes, "\x1b@");

    MoreOptionsRun eject;
    // Another printer status than above, with the same message and a single bell.
    eject.printerPort.failOpen = pc::PrinterStatus::deviceFault;
    eject.key(pc::keys::ctrlE);
    EXPECT_EQ(eject.start(), -1);
    EXPECT_EQ(eject.trimmedRow(23), "PRINTER OFF LINE");
    EXPECT_EQ(eject.backend.bells, 1);
}

TEST(MoreOptions, EjectSendsAFormFeedAlone) {
    MoreOptionsRun pc;
    pc.key(pc::keys::ctrlE);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23), "Ejecting page from printer");
    EXPECT_EQ(pc.trimmedRow(24), "...any key to continue");
    // One byte in all: ejecting sends no print mode code along with the form feed.
    EXPECT_EQ(pc.printerPort.bytes, "\x0c");
}

// The first key acts and opens a pause; the second is an option key too, but is used up by ending
// the pause. With ^F ^F the unit goes from gallons to pounds and stays there; had the second ^F
// acted, pounds would be false again.
TEST(MoreOptions, AKeyThatEndsAPauseOnlyEndsThePause) {
    struct Case {
        char action;
        char pauseKey;
        const char* bytes;
        bool pounds;
    };
    const Case cases[] = {
        {pc::keys::ctrlF, pc::keys::ctrlE, "", true},
        {pc::keys::ctrlF, pc::keys::ctrlF, "", true},
        {pc::keys::ctrlE, pc::keys::ctrlF, "\x0c", false},
        {pc::keys::ctrlC, pc::keys::ctrlC, "\x1b\x0f", false},
    };
    for (const Case& c : cases) {
        MoreOptionsRun pc;
        pc.key(c.action).key(c.pauseKey);
        EXPECT_EQ(pc.start(), -1);
        // The keys are control characters, so a failure prints their numbers.
        EXPECT_EQ(pc.printerPort.bytes, c.bytes) << int(c.action) << " " << int(c.pauseKey);
        EXPECT_EQ(pc.state.flags.fuelInPounds, c.pounds);
        // Blank message rows show that the pause is over and not still waiting.
        EXPECT_EQ(pc.trimmedRow(23), "");
        EXPECT_EQ(pc.trimmedRow(24), "");
    }
}

TEST(MoreOptions, TheFuelUnitIsSeenLaterOnPrimaryDefaults) {
    MoreOptionsRun pc;
    pc.key(pc::keys::ctrlF);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23),
              "Enter all fuel in POUNDS, fuel on FLIGHT PLAN will be displayed in POUNDS");

    MoreOptionsRun later;
    later.key(pc::keys::ctrlF).key(' ');
    EXPECT_EQ(later.start(), -1);
    PlanScreensRun primary;
    // The state of the finished run is passed on, so the unit reaches this screen through the flag
    // alone. The hint in row 6 then offers the opposite unit.
    EXPECT_EQ(primary.start(later.state, Screen::showPrimaryDefaults, true), -1);
    EXPECT_EQ(primary.trimmedRow(6),
              "       Enter all speeds in KNOTS, fuel in POUNDS (^F for GALLONS)");
}

TEST(MoreOptions, FuelDensity) {
    struct Case {
        const char* typed;
        float density;
    };
    // The density starts at 6. Zero, an empty entry and a negative number leave it there, and 6.7
    // replaces it.
    const Case cases[] = {{"0\r", 6}, {"\r", 6}, {"6.7\r", 6.7f}, {"-2\r", 6}};
    for (const Case& c : cases) {
        MoreOptionsRun pc;
        // No pause follows the entry, so the second ^D opens the prompt again at once.
        pc.key(pc::keys::ctrlD).type(c.typed).key(pc::keys::ctrlD);
        EXPECT_EQ(pc.start(), -1) << c.typed;
        EXPECT_FLOAT_EQ(pc.state.flags.fuelDensity, c.density) << c.typed;
        EXPECT_EQ(pc.trimmedRow(24), "Enter new FUEL DENSITY:") << c.typed;
    }
    MoreOptionsRun pc;
    pc.key(pc::keys::ctrlD).type("6.7\r").key(pc::keys::ctrlD);
    EXPECT_EQ(pc.start(), -1);
    // Seen at the second prompt, which shows the value just entered with two decimals.
    EXPECT_EQ(pc.trimmedRow(23), "Present FUEL DENSITY is 6.70 Ppg   ...Hit <RET> for no change");
}

TEST(MoreOptions, QuitIsAskedOnCapitalQAndControlQOnly) {
    for (char quit : {'Q', pc::keys::ctrlQ}) {
        MoreOptionsRun pc;
        pc.key(quit);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(12), std::string(29, ' ') + "QUIT PROGRAM? (Y/N)");
        // The question takes the place of the menu; the top of its box is gone.
        EXPECT_EQ(pc.trimmedRow(1), "");

        MoreOptionsRun yes;
        yes.key(quit).key('y');
        EXPECT_EQ(yes.start(), 0);
        EXPECT_EQ(yes.trimmedRow(12), std::string(29, ' ') + "QUIT PROGRAM? (Y/N)");

        MoreOptionsRun no;
        no.key(quit).key('n');
        EXPECT_EQ(no.start(), -1);
        // Any answer but a quit has to leave a usable menu; here 'n' draws it again.
        EXPECT_EQ(no.trimmedRow(2), menuRows[1]);
    }
    MoreOptionsRun lower;
    lower.key('q');
    EXPECT_EQ(lower.start(), -1);
    // Row 12 is where the question would stand, so the guide's own text there proves that a small
    // q asks nothing.
    EXPECT_EQ(lower.trimmedRow(12), menuRows[11]);
}

TEST(MoreOptions, TheWindScreensAndTheRouteSaveComeBackHere) {
    MoreOptionsRun wind;
    wind.key(pc::keys::ctrlW).key('\r').key(pc::keys::escape);
    EXPECT_EQ(wind.start(), -1);
    // The state is carried from screen to screen, so a return flag left up would outlast this
    // visit.
    EXPECT_FALSE(wind.state.flags.windReturnToMoreOptions);
    EXPECT_EQ(wind.trimmedRow(2), menuRows[1]);

    MoreOptionsRun route;
    route.key(pc::keys::ctrlR).key(pc::keys::escape);
    EXPECT_EQ(route.start(), -1);
    EXPECT_FALSE(route.state.flags.routeSaveRequested);
    EXPECT_EQ(route.trimmedRow(2), menuRows[1]);
}

TEST(MoreOptions, EscapeGivesBackTheFlightPlanScreenWithTheOptionsMenu) {
    testing::OptionsMenuShown before;
    ProgramState again = testing::planState(testing::twoWaypointRoute());
    PlanScreensRun pc;
    // O and S lead from the flight plan to MORE OPTIONS. The space is needed after ^F, or escape
    // would end only the pause and not leave the menu.
    pc.type("OS").key(pc::keys::ctrlF).key(' ').key(pc::keys::escape);
    EXPECT_EQ(pc.start(again), -1);
    testing::expectSameScreen(pc, before);
}

TEST(OptionsMenu, TheWindScreensComeBackToTheMenuOnTheSavedScreen) {
    testing::OptionsMenuShown before;
    ProgramState again = testing::planState(testing::twoWaypointRoute());
    PlanScreensRun pc;
    // The same way back as from MORE OPTIONS, but entered from the OPTIONS menu, which has a
    // return flag of its own.
    pc.key('O').key(pc::keys::ctrlW).key('\r').key(pc::keys::escape);
    EXPECT_EQ(pc.start(again), -1);
    EXPECT_FALSE(again.flags.windReturnToOptions);
    testing::expectSameScreen(pc, before);
}

} // namespace
} // namespace corvella
