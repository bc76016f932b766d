/*
 * Types winds into the wind entry screen and checks what is drawn, how often the bell rings and
 * what reaches the wind table. An entry is an identifier, a direction and a velocity, each closed
 * by Return; a refused field is blanked and asked again before the next one. A Return on an empty
 * identifier ends the entry, and the twentieth wind ends it without one. The scripts are queued
 * before the screen opens and stop while it still waits for keys, hence the -1 results.
 */
#include <gtest/gtest.h>

#include "pc/key.h"
#include "wind_fixture.h"
#include "wind_screens_fixture.h"

namespace corvella {
namespace {

using testing::numberedWinds;
using testing::Planner;
using testing::windKeys;
using testing::WindScreens;

// Rows 1 to 14 before the first wind is typed; the last element is the empty identifier field of
// entry 1, at columns 2 to 5.
const std::vector<std::string> entryHead = {
    "               *** WIND ENTRY ***",
    "",
    "Enter winds in any order - 20 entries allowed",
    "Enter Station Identifier,  TRUE direction  and KNOTS",
    "      (Winds Aloft  forecasts  or Sequence  Reports)",
    "      Use full direction: 220 (not 22), 090 (not 09)",
    "Winds from any reporting point may be used, however,",
    "      only winds matching program waypoints  will be",
    "      used in the FLIGHT PLAN.",
    "<RET> after each entry, e.g. LAX<RET> 220<RET> 19<RET>",
    "<RET><RET> after last entry to terminate input",
    "",
    "IDENT  DIRECTION  VELOCITY",
    " ▒▒▒▒",
};

TEST(WindEntry, PrimaryDefaultsOpensItWithTheToggleOnWhenTheTableIsEmpty) {
    for (char key : {'W', pc::keys::ctrlW}) {
        Planner pc;
        pc.key(key);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.rows(1, 14), entryHead) << int(key);
        EXPECT_EQ(pc.backend.cursor.row, 14);
        EXPECT_EQ(pc.backend.cursor.column, 2);
    }
    // Opened directly this time to read the flag: the toggle is already ON before a wind has been
    // stored.
    WindScreens winds;
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.state.flags.windToggle, "ON");
}

TEST(WindEntry, AnEmptyFirstIdentifierShowsTheMenuAloneWithTheToggleOff) {
    WindScreens winds;
    // Ending with nothing stored turns the toggle back to OFF; one stored wind is enough to keep
    // it ON.
    winds.type("\r");
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.rows(1, 12),
              (std::vector<std::string>{
                  "",
                  "   WIND MENU options                     Wind toggle is (OFF)",
                  "",
                  "<A>dd more winds to table",
                  "<C>hange/correct a wind entry",
                  "<E>nter new winds (clears WIND TABLE)",
                  "<P>rint hard copy of WIND TABLE",
                  "<W>ind toggle is (OFF)",
                  "<ESC>ape (terminate wind entry)",
                  " │",
                  " └──> ?",
                  "",
              }));
    EXPECT_EQ(winds.backend.cursor.row, 11);
    EXPECT_EQ(winds.backend.cursor.column, 7);
    EXPECT_EQ(winds.state.flags.windToggle, "OFF");
    EXPECT_TRUE(winds.state.windTable.empty());
}

TEST(WindEntry, EntriesElevenToTwentyAreTypedInTheRightColumn) {
    WindScreens winds;
    auto typed = numberedWinds(10);
    typed[0] = {"LAX", "220", "19"};
    // A velocity of 0 stays on the screen as typed, although the table stores 0.1 for it.
    typed[1] = {"AB", "5", "0"};
    winds.type(windKeys(typed));
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.rows(13, 24), (std::vector<std::string>{
                                      "IDENT  DIRECTION  VELOCITY     IDENT  DIRECTION  VELOCITY",
                                      " LAX      220        19         ▒▒▒▒",
                                      " AB       5          0",
                                      " S3       30         3",
                                      " S4       40         4",
                                      " S5       50         5",
                                      " S6       60         6",
                                      " S7       70         7",
                                      " S8       80         8",
                                      " S9       90         9",
                                      " S10      100        10",
                                      "",
                                  }));
    EXPECT_EQ(winds.backend.cursor.row, 14);
    // The right column is the left one moved by 31: entry 11 is back on row 14 with its identifier
    // at 2 + 31 = 33, and a direction field there starts at 11 + 31 = 42.
    EXPECT_EQ(winds.backend.cursor.column, 33);

    WindScreens twelve;
    twelve.type(windKeys(numberedWinds(11)) + "S12\r");
    EXPECT_EQ(twelve.open(), -1);
    EXPECT_EQ(twelve.trimmedRow(14).substr(31), " S11      110        11");
    EXPECT_EQ(twelve.trimmedRow(15).substr(31), " S12      ▒▒▒");
    EXPECT_EQ(twelve.backend.cursor.column, 42);
}

TEST(WindEntry, TwentyEntriesEndOnTheWindTable) {
    WindScreens winds;
    // No closing Return is queued; the twentieth velocity alone brings up the table, where entries
    // 10 and 20 share row 14.
    winds.type(windKeys(numberedWinds(20)));
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.state.windTable.count(), 20);
    EXPECT_EQ(winds.trimmedRow(14),
              "10) S10      100        10         20) S20      200        20");
    EXPECT_EQ(winds.trimmedRow(24), " └──> ?");
}

TEST(WindEntry, RefusedFieldsAreBlankedAndAskedAgain) {
    struct Case {
        const char* keys;
        int row;
        const char* shown;
        int cursorColumn;
    };
    // An empty direction or velocity is refused like one out of range. A five-character identifier
    // in entry 1 puts up a message that waits for a key, hence the last two cases; in entry 2 the
    // field is simply asked for again.
    const Case cases[] = {
        {"LAX\r361\r", 14, " LAX      ▒▒▒", 11},
        {"LAX\r\r", 14, " LAX      ▒▒▒", 11},
        {"LAX\r220\r200\r", 14, " LAX      220        ▒▒▒", 22},
        {"LAX\r220\r-1\r", 14, " LAX      220        ▒▒▒", 22},
        {"LAX\r220\r\r", 14, " LAX      220        ▒▒▒", 22},
        {"LAX\r220\r19\rABCDE\r", 15, " ▒▒▒▒", 2},
        {"ABCDE\r", 14, "Enter IDENT, then hit <RET> ...any key to continue", 51},
        {"ABCDE\r ", 14, " ▒▒▒▒", 2},
    };
    for (const Case& c : cases) {
        WindScreens winds;
        winds.type(c.keys);
        EXPECT_EQ(winds.open(), -1);
        EXPECT_EQ(winds.trimmedRow(c.row), c.shown) << c.keys;
        EXPECT_EQ(winds.backend.cursor.row, c.row) << c.keys;
        EXPECT_EQ(winds.backend.cursor.column, c.cursorColumn) << c.keys;
        EXPECT_EQ(winds.backend.bells, 1) << c.keys;
    }
}

TEST(WindEntry, StoredFields) {
    struct Case {
        const char* keys;
        WindEntry stored;
        int bells;
    };
    // K is dropped from KABC but kept in K1AB, where a digit follows. Fractions are cut off, 360
    // becomes 0, -5 becomes 355, and a direction without a number counts as 0. Velocity 199 is
    // taken and 200 refused; -5 and an empty field ring one bell each before 5 is stored. In the
    // last case the space answers the message and does not become part of LAX.
    const Case cases[] = {
        {"LAX\r220\r19\r", {"LAX", 220, 19}, 0},
        {"KABC\r220\r19\r", {"ABC", 220, 19}, 0},
        {"K1AB\r220\r19\r", {"K1AB", 220, 19}, 0},
        {"lax\r220\r19\r", {"lax", 220, 19}, 0},
        {"LAX\r361\r220.7\r19.9\r", {"LAX", 220, 19}, 1},
        {"LAX\rabc\r19\r", {"LAX", 0, 19}, 0},
        {"LAX\r360\r19\r", {"LAX", 0, 19}, 0},
        {"LAX\r-5\r19\r", {"LAX", 355, 19}, 0},
        {"LAX\r220\r0\r", {"LAX", 220, 0.1f}, 0},
        {"LAX\r220\r200\r199\r", {"LAX", 220, 199}, 1},
        {"LAX\r220\r-5\r\r5\r", {"LAX", 220, 5}, 2},
        {"ABCDE\r LAX\r220\r19\r", {"LAX", 220, 19}, 1},
    };
    for (const Case& c : cases) {
        WindScreens winds;
        // The added Return falls on the empty second identifier and ends the entry with one wind
        // stored.
        winds.type(std::string(c.keys) + "\r");
        EXPECT_EQ(winds.open(), -1);
        EXPECT_EQ(winds.state.windTable.count(), 1) << c.keys;
        EXPECT_EQ(winds.state.windTable.entry(1), c.stored) << c.keys;
        EXPECT_EQ(winds.backend.bells, c.bells) << c.keys;
        EXPECT_EQ(winds.state.flags.windToggle, "ON") << c.keys;
    }
}

} // namespace
} // namespace corvella
