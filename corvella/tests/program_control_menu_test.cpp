/*
 * Opens the program control menu with P and checks its toggles, its quit question, its way back
 * and its restart by reading the screen where the queued keys end. The toggles belong to the
 * airplane in use, so most tests begin with those of SAMPLE.APL and compare against one expected
 * menu. State that leaves no trace on the menu, such as fuel density or a changed speed, is
 * checked by going on to PRIMARY DEFAULTS.
 */
#include <gtest/gtest.h>

#include "planner_fixture.h"

namespace corvella {
namespace {

using testing::Planner;

// The menu with the toggles of SAMPLE.APL: J, K, L on, M off, N on, O off.
const std::vector<std::string> sampleMenu = {
    "         ╔═══════════════════════════════╗",
    "         ║*** PROGRAM CONTROL(^) MENU ***║",
    "         ╚═══════════════════════════════╝",
    "",
    "TOGGLES",
    " (ON)   ^L  Latitude, Longitude, Variation displayed",
    " (ON)   ^N  NAVAIDS.DAT",
    " (ON)   ^A  AIRPORT1.DAT",
    " (OFF)  ^X  AIRPORTX.DAT",
    " (ON)   ^Y  YOURDATA.DAT",
    " (OFF)  ^W  Write (add) to YOURDATA.DAT",
    " ──────────────────────────────────────",
    "        <H>elp (user instructions)",
    "        <R>estart program (clears variables)",
    "        <Q>uit program (return to DOS)",
    "        <ESC>ape to PRIMARY DEFAULTS Screen",
};

TEST(ProgramControlMenu, ShowsTheTogglesOfTheAirplaneInUse) {
    Planner pc;
    pc.type("P");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.rows(1, 16), sampleMenu);
    // The rest of the screen has to be empty, so nothing of PRIMARY DEFAULTS may remain under the
    // shorter menu.
    EXPECT_EQ(pc.rows(17, 24), std::vector<std::string>(8, ""));
    // ^Quit is the only entry on the bar here. 47 blanks, 5 characters and 28 blanks make up the
    // 80 columns.
    EXPECT_EQ(pc.row(25), std::string(47, ' ') + "^Quit" + std::string(28, ' '));
}

// The cases follow the order of the menu rows, because the index of a case also picks the row that
// should change.
TEST(ProgramControlMenu, EachControlKeyFlipsItsOwnToggle) {
    const std::pair<char, std::string> cases[] = {
        {pc::keys::ctrlL, " (OFF)  ^L  Latitude, Longitude, Variation displayed"},
        {pc::keys::ctrlN, " (OFF)  ^N  NAVAIDS.DAT"},
        {pc::keys::ctrlA, " (OFF)  ^A  AIRPORT1.DAT"},
        {pc::keys::ctrlX, " (ON)   ^X  AIRPORTX.DAT"},
        {pc::keys::ctrlY, " (OFF)  ^Y  YOURDATA.DAT"},
        {pc::keys::ctrlW, " (ON)   ^W  Write (add) to YOURDATA.DAT"},
    };
    for (std::size_t flipped = 0; flipped < std::size(cases); ++flipped) {
        Planner pc;
        pc.type("P").key(cases[flipped].first);
        EXPECT_EQ(pc.start(), -1);
        std::vector<std::string> expected = sampleMenu;
        // Index 5 is row 6, the first toggle. The other rows keep their sample text, so a key that
        // flipped a second toggle would fail too.
        expected[5 + flipped] = cases[flipped].second;
        EXPECT_EQ(pc.rows(1, 16), expected) << flipped;
    }

    Planner twice;
    twice.type("P").key(pc::keys::ctrlL).key(pc::keys::ctrlL);
    EXPECT_EQ(twice.start(), -1);
    EXPECT_EQ(twice.rows(1, 16), sampleMenu);
}

// Without an airplane file the toggles hold no text at all and show as (). The first press gives
// OFF and the second ON, so an empty toggle is treated as if it were on.
TEST(ProgramControlMenu, EmptyTogglesBeforeAnyFileTurnOffFirst) {
    const std::pair<int, const char*> cases[] = {
        {0, " ()     ^L  Latitude, Longitude, Variation displayed"},
        {1, " (OFF)  ^L  Latitude, Longitude, Variation displayed"},
        {2, " (ON)   ^L  Latitude, Longitude, Variation displayed"},
    };
    for (auto [presses, row] : cases) {
        pc::testing::ScriptedMachine pc;
        // The title panel and the explanation of the missing start-up file.
        pc.type("  P");
        for (int i = 0; i < presses; ++i)
            pc.key(pc::keys::ctrlL);
        EXPECT_EQ(pc.run(runPlanner), -1);
        EXPECT_EQ(pc.trimmedRow(6), row) << presses;
        // ^W was not pressed and has to stay empty, whatever happens to ^L.
        EXPECT_EQ(pc.trimmedRow(11), " ()     ^W  Write (add) to YOURDATA.DAT") << presses;
    }
}

TEST(ProgramControlMenu, OtherKeysRedrawTheMenuAndDoNothingElse) {
    // "W" is not ^W; lowercase "h" and "r" are not <H> and <R>; an arrow key is no letter.
    for (const char* keys : {"W", "h", "r", "x", "WW"}) {
        Planner pc;
        pc.type("P").type(keys);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.rows(1, 16), sampleMenu) << keys;
        EXPECT_EQ(pc.backend.bells, 0) << keys;
    }
    Planner arrow;
    // An arrow key is queued through scan() because it has no character that type() could send.
    arrow.type("P").scan(pc::keys::up);
    EXPECT_EQ(arrow.start(), -1);
    EXPECT_EQ(arrow.rows(1, 16), sampleMenu);
}

// The question accepts Q, q and ^Q alike. Declining it leads back to this menu, where the same
// question asked on PRIMARY DEFAULTS leads back to that screen.
TEST(ProgramControlMenu, QuitQuestionAndTheWayBack) {
    for (char quit : {'Q', 'q', pc::keys::ctrlQ}) {
        Planner asked;
        asked.type("P").key(quit);
        EXPECT_EQ(asked.start(), -1);
        EXPECT_EQ(asked.trimmedRow(12), "                             QUIT PROGRAM? (Y/N)") << quit;
    }

    Planner declined;
    declined.type("Pqn");
    EXPECT_EQ(declined.start(), -1);
    EXPECT_EQ(declined.rows(1, 16), sampleMenu);

    Planner quit;
    quit.type("PQy");
    EXPECT_EQ(quit.start(), 0);

    // <ESC> shows PRIMARY DEFAULTS with the state as it was, the flipped toggle kept.
    Planner back;
    back.type("P").key(pc::keys::ctrlL).key(pc::keys::escape);
    EXPECT_EQ(back.start(), -1);
    EXPECT_EQ(back.trimmedRow(2),
              "  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║    Wind toggle is (OFF)");
    EXPECT_EQ(back.trimmedRow(23), "...Choice: ?");
    // A second planner returns to the menu, because the ^L toggle cannot be seen on PRIMARY
    // DEFAULTS.
    Planner kept;
    kept.type("P").key(pc::keys::ctrlL).key(pc::keys::escape).type("P");
    EXPECT_EQ(kept.start(), -1);
    EXPECT_EQ(kept.trimmedRow(6), " (OFF)  ^L  Latitude, Longitude, Variation displayed");
}

// The first planner stops right after R, on the title panel; the second adds a blank to pass it.
// The blank in " B125" answers the wait after ^F, so that B reaches the menu.
TEST(ProgramControlMenu, RestartBringsBackTheStateOfTheStart) {
    Planner pc;
    // Density 7.0, fuel in pounds, TAS CRUISE 125 and ^L off; then <R>.
    pc.key(pc::keys::ctrlD).type("7\r").key(pc::keys::ctrlF).type(" B125\rP");
    pc.key(pc::keys::ctrlL).type("R");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(3),
              "   ║                          CORVELLA vers 4.1                          ║");

    Planner restarted;
    restarted.key(pc::keys::ctrlD).type("7\r").key(pc::keys::ctrlF).type(" B125\rP");
    restarted.key(pc::keys::ctrlL).type("R ");
    EXPECT_EQ(restarted.start(), -1);
    EXPECT_EQ(restarted.trimmedRow(6),
              "       Enter all speeds in KNOTS, fuel in GALLONS (^F for POUNDS)");
    EXPECT_EQ(restarted.trimmedRow(9).substr(0, 30), " <B> TAS  CRUISE = 118.0/135.7");
    // At a density of 7.0 this row would read 371.0 pounds, so 318.0 shows that the density is
    // back at 6.00.
    EXPECT_EQ(restarted.trimmedRow(12).substr(0, 30), " <E> FUELonBOARD =  53.0/318.0");

    Planner toggles;
    // The blank passes the title panel after the restart, and P opens the menu again to show that
    // ^L is on once more.
    toggles.type("P").key(pc::keys::ctrlL).type("R P");
    EXPECT_EQ(toggles.start(), -1);
    EXPECT_EQ(toggles.rows(1, 16), sampleMenu);
}

// The file on disk ends up with a TAS CRUISE of 125, while 200 is typed only into memory after the
// restart. The two values differ so that the screen tells which one was used.
TEST(ProgramControlMenu, RestartForgetsThatTheAirplaneInUseWasRewritten) {
    // SAMPLE.APL rewritten in EDIT MODE, then selected, so the mark to read it again stays set.
    Planner pc;
    pc.type("LE ESAMPLE\rB125\rWy ").key(pc::keys::escape).type("SSAMPLE\r");
    // After the restart a figure changed in memory must survive <L> and <ESC>.
    pc.type("PR B200\rL").key(pc::keys::escape);
    EXPECT_EQ(pc.start(), -1);
    // 200 knots times 1.15 is 230.0 Mph. A figure of 125.0 here would mean that the file had been
    // read again over the typed value.
    EXPECT_EQ(pc.trimmedRow(9).substr(0, 30), " <B> TAS  CRUISE = 200.0/230.0");
}

} // namespace
} // namespace corvella
