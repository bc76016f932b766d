/*
 * Drives the WIND TABLE screen by typed keys and compares the rows, the cursor, the bells and the
 * program state that result. Most tests start on the wind screens through WindScreens and read its
 * state once the script runs out, which open() reports as -1; those that need PRIMARY DEFAULTS go
 * through Planner. The menu moves with the table: its first line is on row 7 + n for 1 to 10
 * entries and stays on row 17 beyond that, so the expected row numbers depend on how many winds
 * were typed.
 */
#include <gtest/gtest.h>

#include "pc/key.h"
#include "wind_fixture.h"
#include "wind_screens_fixture.h"

namespace corvella {
namespace {

using testing::numberedWinds;
using testing::openWithWinds;
using testing::Planner;
using testing::TypedWind;
using testing::windKeys;
using testing::WindScreens;

// Eight rows, the prompt last. The toggle line is spelled for ON, so a test that leaves the toggle
// OFF has to replace the fifth line.
const std::vector<std::string> menuLines = {
    "<A>dd more winds to table",
    "<C>hange/correct a wind entry",
    "<E>nter new winds (clears WIND TABLE)",
    "<P>rint hard copy of WIND TABLE",
    "<W>ind toggle is (ON)",
    "<ESC>ape (terminate wind entry)",
    " │",
    " └──> ?",
};

// Entry 1 exercises the dropped K, the leading zeros and a calm wind shown as 0; entry 2 fills the
// direction and velocity columns with three digits each.
std::vector<TypedWind> nineWinds() {
    auto winds = numberedWinds(9);
    winds[0] = {"KABC", "5", "0"};
    winds[1] = {"LAX", "220", "199"};
    return winds;
}

// Screen rows 1 to 13: entry i stands on row 4 + i, and index 3 is the heading on row 4.
const std::vector<std::string> nineEntryRows = {
    "",
    "         WIND  TABLE                     Wind toggle is (ON)",
    "",
    "   IDENT  DIRECTION  VELOCITY",
    " 1) ABC      005         0",
    " 2) LAX      220       199",
    " 3) S3       030         3",
    " 4) S4       040         4",
    " 5) S5       050         5",
    " 6) S6       060         6",
    " 7) S7       070         7",
    " 8) S8       080         8",
    " 9) S9       090         9",
};

TEST(WindTableScreen, NineEntriesPutTheMenuAtRow16) {
    WindScreens winds;
    winds.type(windKeys(nineWinds()) + "\r");
    EXPECT_EQ(winds.open(), -1);
    std::vector<std::string> expected = nineEntryRows;
    // Rows 14 and 15. With the 13 rows above, the eight menu lines and the empty last row this
    // makes 24, as rows(1, 24) returns.
    expected.insert(expected.end(), {"", ""});
    expected.insert(expected.end(), menuLines.begin(), menuLines.end());
    expected.push_back("");
    EXPECT_EQ(winds.rows(1, 24), expected);
    EXPECT_EQ(winds.backend.cursor.row, 23);
    EXPECT_EQ(winds.backend.cursor.column, 7);
}

TEST(WindTableScreen, TenEntriesPutTheMenuAtRow17AndHeadTheSecondColumn) {
    WindScreens winds;
    // The first of the two closing \r ends the velocity of S10, the second is the empty identifier
    // that ends the entry.
    winds.type(windKeys(nineWinds()) + "S10\r100\r10\r\r");
    EXPECT_EQ(winds.open(), -1);
    std::vector<std::string> expected = nineEntryRows;
    // The right-hand heading appears with the tenth entry already, although the right column stays
    // empty until the eleventh.
    expected[3] = "   IDENT  DIRECTION  VELOCITY         IDENT  DIRECTION  VELOCITY";
    expected.insert(expected.end(), {"10) S10      100        10", "", ""});
    expected.insert(expected.end(), menuLines.begin(), menuLines.end());
    EXPECT_EQ(winds.rows(1, 24), expected);
    EXPECT_EQ(winds.backend.cursor.row, 24);
    EXPECT_EQ(winds.backend.cursor.column, 7);
}

TEST(WindTableScreen, EntriesElevenToTwentyStandInTheRightColumn) {
    WindScreens winds;
    auto typed = numberedWinds(12);
    typed[11] = {"KSEA", "7", "0"};
    // Drops the leading W, the key for PRIMARY DEFAULTS; here the run starts on the wind screens,
    // where it would be typed into the first identifier.
    winds.type(openWithWinds(typed).substr(1));
    EXPECT_EQ(winds.open(), -1);
    // Entry 10 + i shares a row with entry i, so row 7 has nothing on its right: entry 13 is free.
    EXPECT_EQ(winds.rows(4, 7),
              (std::vector<std::string>{
                  "   IDENT  DIRECTION  VELOCITY         IDENT  DIRECTION  VELOCITY",
                  " 1) S1       010         1         11) S11      110        11",
                  " 2) S2       020         2         12) SEA      007         0",
                  " 3) S3       030         3",
              }));
    EXPECT_EQ(winds.trimmedRow(17), menuLines[0]);
}

TEST(WindTableScreen, MenuKeysAreEchoedOverTheQuestionMarkAndOthersIgnored) {
    struct Case {
        const char* name;
        std::vector<pc::Key> keys;
        const char* prompt;
    };
    // An extended key whose code equals a letter must not act as that letter: 65 is also the code
    // of 'A', and taking it for one would open ADD. W is the menu key that redraws the screen, so
    // the prompt shows the question mark again after it.
    const Case cases[] = {
        {"lower-case a", {pc::Key::single('a')}, " └──> a"},
        {"digit", {pc::Key::single('7')}, " └──> 7"},
        {"F7, whose scan code is an A", {pc::Key::extended(65)}, " └──> ?"},
        {"W twice", {pc::Key::single('W'), pc::Key::single('W')}, " └──> ?"},
    };
    for (const Case& c : cases) {
        WindScreens winds;
        winds.type(windKeys(numberedWinds(2)) + "\r");
        for (pc::Key key : c.keys)
            winds.key(key);
        EXPECT_EQ(winds.open(), -1);
        // The table above the menu must be untouched by the key, and the toggle ON again after two
        // presses of W.
        EXPECT_EQ(winds.rows(1, 8),
                  (std::vector<std::string>{
                      "",
                      "         WIND  TABLE                     Wind toggle is (ON)",
                      "",
                      "   IDENT  DIRECTION  VELOCITY",
                      " 1) S1       010         1",
                      " 2) S2       020         2",
                      "",
                      "",
                  }))
            << c.name;
        // Two entries put the menu on row 9, so its eighth line, the prompt, is on row 16; the
        // cursor stays on the character after the arrow, column 7.
        EXPECT_EQ(winds.trimmedRow(16), c.prompt) << c.name;
        EXPECT_EQ(winds.backend.cursor.row, 16) << c.name;
        EXPECT_EQ(winds.backend.cursor.column, 7) << c.name;
        EXPECT_EQ(winds.state.windTable.count(), 2) << c.name;
    }
}

TEST(WindTableScreen, WSwitchesTheToggleInBothPlaces) {
    WindScreens winds;
    winds.type(windKeys(numberedWinds(2)) + "\rW");
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.state.flags.windToggle, "OFF");
    EXPECT_EQ(winds.trimmedRow(2), "         WIND  TABLE                     Wind toggle is (OFF)");
    // The fifth menu line, row 9 + 4. It and the title on row 2 must change together with the
    // flag.
    EXPECT_EQ(winds.trimmedRow(13), "<W>ind toggle is (OFF)");
    EXPECT_EQ(winds.trimmedRow(16), " └──> ?");

    WindScreens twice;
    twice.type(windKeys(numberedWinds(2)) + "\rWW");
    EXPECT_EQ(twice.open(), -1);
    EXPECT_EQ(twice.state.flags.windToggle, "ON");
    EXPECT_EQ(twice.trimmedRow(2), "         WIND  TABLE                     Wind toggle is (ON)");
    EXPECT_EQ(twice.trimmedRow(13), "<W>ind toggle is (ON)");
}

TEST(WindTableScreen, EscapeReturnsToPrimaryDefaultsAndKeepsTheTable) {
    struct Case {
        std::string keys;
        const char* toggle;
    };
    // The first two cases keep the toggle as it was set, because the table holds winds; the last
    // two end the entry at once and leave with nothing in the table.
    const Case cases[] = {
        {openWithWinds(numberedWinds(2)), "ON"},
        {openWithWinds(numberedWinds(2)) + "W", "OFF"},
        {"W\r", "OFF"},
        {"W\rW", "OFF"}, // an empty table always leaves with the toggle off
    };
    for (const Case& c : cases) {
        Planner pc;
        pc.type(c.keys).key(pc::keys::escape);
        // Still -1 after the escape: the planner itself goes on and waits for a choice on PRIMARY
        // DEFAULTS.
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(
            pc.trimmedRow(2),
            std::string("  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║    Wind toggle is (") +
                c.toggle + ")")
            << c.keys;
        EXPECT_EQ(pc.trimmedRow(23), "...Choice: ?") << c.keys;
    }

    WindScreens leaving;
    leaving.type(openWithWinds(numberedWinds(2)).substr(1)).key(pc::keys::escape);
    // 0 means that the wind screens returned by themselves. Only then is next assigned; until then
    // it holds Screen::restart.
    EXPECT_EQ(leaving.open(), 0);
    EXPECT_EQ(leaving.next, Screen::showPrimaryDefaults);

    Planner again;
    // Leaves with the toggle OFF and comes back by W: the kept table is shown at once, without the
    // entry screen, and the toggle is ON again.
    again.type(openWithWinds(numberedWinds(2)) + "W").key(pc::keys::escape).type("W");
    EXPECT_EQ(again.start(), -1);
    EXPECT_EQ(again.trimmedRow(2), "         WIND  TABLE                     Wind toggle is (ON)");
    EXPECT_EQ(again.trimmedRow(6), " 2) S2       020         2");
}

TEST(WindTableScreen, AddTypesFurtherEntriesInTheMenuArea) {
    WindScreens winds;
    // The W turns the toggle OFF first, so that the added wind below can be seen to turn it ON.
    winds.type(windKeys(numberedWinds(2)) + "\rWA");
    EXPECT_EQ(winds.open(), -1);
    // The menu rows 9 to 16 give way to the entry area: its title is on row 10, the heading on row
    // 11 and the first new wind on row 12.
    EXPECT_EQ(winds.rows(7, 17), (std::vector<std::string>{
                                     "",
                                     "",
                                     "",
                                     " ADD more winds to table",
                                     "IDENT  DIRECTION  VELOCITY",
                                     " ▒▒▒▒",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                 }));
    EXPECT_EQ(winds.backend.cursor.row, 12);
    EXPECT_EQ(winds.backend.cursor.column, 2);

    WindScreens added;
    added.type(windKeys(numberedWinds(2)) + "\rWA" + windKeys({{"SEA", "270", "30"}}));
    EXPECT_EQ(added.open(), -1);
    EXPECT_EQ(added.trimmedRow(12), " SEA      270        30");
    EXPECT_EQ(added.trimmedRow(13), " ▒▒▒▒");
    EXPECT_EQ(added.state.flags.windToggle, "ON");

    WindScreens ended;
    // The last \r is an empty identifier. It ends the adding, and the table is drawn again with
    // three entries, which moves the menu down to row 10.
    ended.type(windKeys(numberedWinds(2)) + "\rA" + windKeys({{"SEA", "270", "30"}}) + "\r");
    EXPECT_EQ(ended.open(), -1);
    EXPECT_EQ(ended.state.windTable.count(), 3);
    EXPECT_EQ(ended.trimmedRow(7), " 3) SEA      270        30");
    EXPECT_EQ(ended.trimmedRow(10), menuLines[0]);
}

TEST(WindTableScreen, AddWithAFullTableGoesBackToTheTable) {
    WindScreens winds;
    // No empty identifier here: the twentieth wind ends the entry by itself, so an extra \r would
    // already be a key for the menu.
    winds.type(windKeys(numberedWinds(20)) + "A");
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.state.windTable.count(), 20);
    EXPECT_EQ(winds.trimmedRow(14),
              "10) S10      100        10         20) S20      200        20");
    EXPECT_EQ(winds.rows(17, 24), menuLines);
}

TEST(WindTableScreen, AddFromTheEmptyMenuStartsAtEntryOne) {
    WindScreens winds;
    // The \r ends the entry with no wind typed, which leaves a menu without a table; the entry
    // area then starts on row 4 and takes its first wind on row 7.
    winds.type("\rA");
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.rows(4, 7), (std::vector<std::string>{
                                    "",
                                    " ADD more winds to table",
                                    "IDENT  DIRECTION  VELOCITY",
                                    " ▒▒▒▒",
                                }));

    // A refused first identifier shows the message of entry 1 here as well.
    WindScreens refused;
    // The first A is the menu key; the identifier is ABCDE, five characters for a field of four.
    refused.type("\rAABCDE\r");
    EXPECT_EQ(refused.open(), -1);
    EXPECT_EQ(refused.trimmedRow(7), "Enter IDENT, then hit <RET> ...any key to continue");

    WindScreens nothingAdded;
    // Ending ADD with the table still empty leads to the WIND ENTRY screen, not back to the empty
    // menu.
    nothingAdded.type("\rA\r");
    EXPECT_EQ(nothingAdded.open(), -1);
    EXPECT_EQ(nothingAdded.trimmedRow(1), "               *** WIND ENTRY ***");
    EXPECT_EQ(nothingAdded.state.flags.windToggle, "ON");
}

TEST(WindTableScreen, ChangeAsksForALineNumber) {
    WindScreens winds;
    winds.type(windKeys(numberedWinds(10)) + "\rC");
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.rows(17, 24), (std::vector<std::string>{
                                      "",
                                      "CHANGE/correct a wind entry",
                                      "Enter line # to change--> ▒▒",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                  }));
    EXPECT_EQ(winds.backend.cursor.row, 19);
    // The text up to the arrow and its space takes 26 columns, so 27 is the first of the two
    // places for digits.
    EXPECT_EQ(winds.backend.cursor.column, 27);
}

TEST(WindTableScreen, ChangeRefusesNumbersOutsideOneToTwentyAndIgnoresFreeEntries) {
    struct Case {
        const char* keys;
        bool refused; // beeps and asks again; otherwise back on the table unchanged
    };
    // There are ten entries, so 15 is a valid line number of a free entry: no beep, and the table
    // comes back. An empty number does the same, while 0, 21 and a letter are refused.
    const Case cases[] = {
        {"C0\r", true}, {"C21\r", true}, {"Cx\r", true}, {"C15\r", false}, {"C\r", false},
    };
    for (const Case& c : cases) {
        WindScreens winds;
        winds.type(windKeys(numberedWinds(10)) + "\r" + c.keys);
        EXPECT_EQ(winds.open(), -1);
        EXPECT_EQ(winds.backend.bells, c.refused ? 1 : 0) << c.keys;
        EXPECT_EQ(winds.state.windTable.count(), 10) << c.keys;
        // Entry 10 is the last one in use, next to the free ones that C15 aims at.
        EXPECT_EQ(winds.state.windTable.entry(10), (WindEntry{"S10", 100, 10})) << c.keys;
        if (c.refused) {
            EXPECT_EQ(winds.trimmedRow(19), "Enter line # to change--> ▒▒") << c.keys;
            EXPECT_EQ(winds.backend.cursor.column, 27) << c.keys;
        } else {
            EXPECT_EQ(winds.rows(17, 24), menuLines) << c.keys;
        }
    }
}

TEST(WindTableScreen, ChangeReplacesOneEntryOrKeepsItOnAnEmptyIdentifier) {
    WindScreens asked;
    asked.type(windKeys(numberedWinds(10)) + "\rC2\r");
    EXPECT_EQ(asked.open(), -1);
    EXPECT_EQ(asked.trimmedRow(20), "IDENT  DIRECTION  VELOCITY");
    EXPECT_EQ(asked.trimmedRow(21), " ▒▒▒▒");

    WindScreens kept;
    // The first \r after the 2 ends the line number, the second is the empty identifier that keeps
    // the entry. As no wind was typed, the toggle stays OFF.
    kept.type(windKeys(numberedWinds(10)) + "\rWC2\r\r");
    EXPECT_EQ(kept.open(), -1);
    EXPECT_EQ(kept.state.windTable.entry(2), (WindEntry{"S2", 20, 2}));
    EXPECT_EQ(kept.state.flags.windToggle, "OFF");
    EXPECT_EQ(kept.rows(17, 24),
              (std::vector<std::string>{menuLines[0], menuLines[1], menuLines[2], menuLines[3],
                                        "<W>ind toggle is (OFF)", menuLines[5], menuLines[6],
                                        menuLines[7]}));

    WindScreens changed;
    // The new values pass the same conversions as on entry: KSEA becomes SEA, -90 becomes 270, and
    // 0 is held as 0.1 but shown as 0. A replaced entry also turns the toggle back ON.
    changed.type(windKeys(numberedWinds(10)) + "\rWC2\rKSEA\r-90\r0\r");
    EXPECT_EQ(changed.open(), -1);
    EXPECT_EQ(changed.state.windTable.entry(2), (WindEntry{"SEA", 270, 0.1f}));
    EXPECT_EQ(changed.state.windTable.entry(3), (WindEntry{"S3", 30, 3}));
    EXPECT_EQ(changed.state.flags.windToggle, "ON");
    EXPECT_EQ(changed.trimmedRow(6), " 2) SEA      270         0");

    WindScreens last;
    last.type(windKeys(numberedWinds(20)) + "C20\rEND\r1\r2\r");
    EXPECT_EQ(last.open(), -1);
    EXPECT_EQ(last.state.windTable.entry(20), (WindEntry{"END", 1, 2}));
}

TEST(WindTableScreen, EnterBeginsANewTable) {
    WindScreens winds;
    // Switched OFF before E, so that ON below shows that a new table sets the toggle again.
    winds.type(windKeys(numberedWinds(3)) + "\rWE");
    EXPECT_EQ(winds.open(), -1);
    EXPECT_TRUE(winds.state.windTable.empty());
    EXPECT_EQ(winds.state.flags.windToggle, "ON");
    EXPECT_EQ(winds.trimmedRow(1), "               *** WIND ENTRY ***");
    EXPECT_EQ(winds.trimmedRow(14), " ▒▒▒▒");
}

TEST(WindTableScreen, LeavingFollowsTheReturnMarkersMoreOptionsFirst) {
    Planner pc;
    ProgramState state;
    // One wind in the table is enough for the toggle to survive leaving; with an empty table it
    // would go OFF.
    state.windTable.entry(1) = {"LAX", 220, 19};
    state.flags.windToggle = "ON";
    EXPECT_EQ(leaveWindScreens(pc.console, state), Screen::showPrimaryDefaults);
    EXPECT_EQ(state.flags.windToggle, "ON");

    state.flags.windReturnToMoreOptions = true;
    // Both markers are set to show their order: the first call follows and clears only the one for
    // more options, the second call then finds the other.
    state.flags.windReturnToOptions = true;
    pc.console.print("FLIGHT PLAN");
    // The saved screen is what the return to the options menu brings back. The return to more
    // options leaves row 1 empty instead.
    pc.console.saveScreen();
    EXPECT_EQ(leaveWindScreens(pc.console, state), Screen::moreOptions);
    EXPECT_FALSE(state.flags.windReturnToMoreOptions);
    EXPECT_TRUE(state.flags.windReturnToOptions);
    EXPECT_EQ(pc.trimmedRow(1), "");

    EXPECT_EQ(leaveWindScreens(pc.console, state), Screen::optionsMenu);
    EXPECT_FALSE(state.flags.windReturnToOptions);
    EXPECT_EQ(pc.trimmedRow(1), "FLIGHT PLAN");
}

} // namespace
} // namespace corvella
