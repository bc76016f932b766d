/*
 * Types whole keyboard scripts into a FindingSession, runs the lookup of the entered waypoints,
 * and reads back slots, screen rows, beeps and the next screen. The first Enter of a script passes
 * the cruise altitude prompt, the lines after it are identifiers, and an empty line ends the
 * entry. start() gives 0 when the pass reaches its next screen and -1 when the script runs out at
 * a prompt, which leaves the dialog on the screen to be checked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "corvella/aircraft/airplane_file_list.h"

#include "finding_fixture.h"

namespace corvella {
namespace {

using testing::FindingSession;

const char* const correctPrompt = "           ▒▒▒▒▒<--Enter correct waypoint or \"?\" to search";
const char* const dialog =
    "Do you wish to <C>orrect entry, <E>nter coordinates, <R>estart, or <S>earch?";

// The three lookups differ. ABC is both VOR and airport: position, variation and frequency come
// from the VOR, elevation 540 from the airport. MYPT is a user point. KXYZ is an airport alone, so
// its K goes to the prefix and its frequency becomes dashes.
TEST(FindingPass, EverySlotIsResolvedAndTheRouteHandedOver) {
    FindingSession pc;
    pc.type("\rABC\rMYPT\rKXYZ\r\r");
    EXPECT_EQ(pc.start(), 0);
    EXPECT_EQ(pc.reached, Screen::flightPlan);
    EXPECT_EQ(pc.state.route.count, 3);
    EXPECT_EQ(pc.slot(1), (Waypoint{"ABC ", "", "41.000", "073.000", " 14", "12.5", "e540"}));
    EXPECT_EQ(pc.slot(2), (Waypoint{"MYPT", "", "48.000", " 80.000", "-3", "122.9", "e999 "}));
    EXPECT_EQ(pc.slot(3), (Waypoint{"XYZ ", "K", "45.000", "077.000", " 10", "-----", "e1200"}));
    EXPECT_EQ(pc.trimmedRow(14).rfind("FINDING -->KXYZ   └─────┴", 0), 0u);
    EXPECT_EQ(pc.row(25), std::string(80, ' '));
    EXPECT_EQ(pc.backend.bells, 0);
}

// The scripts enter no waypoint and one waypoint. After the second, the empty slot 1 shows that
// ABC is dropped together with the refused route.
TEST(FindingPass, FewerThanTwoWaypointsGoBackToPrimaryDefaults) {
    for (const char* script : {"\r\r", "\rABC\r\r"}) {
        FindingSession pc;
        pc.type(script);
        EXPECT_EQ(pc.start(), 0) << script;
        EXPECT_EQ(pc.reached, Screen::enterPrimaryDefaults);
        EXPECT_EQ(pc.backend.bells, 1);
        EXPECT_EQ(pc.trimmedRow(1), "");
        EXPECT_EQ(pc.trimmedRow(11), "");
        EXPECT_EQ(pc.slot(1).ident, "");
    }
}

// The question mark counts anywhere in the identifier, here inside A?C. The same script is carried
// further each time: to the search prompt with slot 1 blanked, past Escape to the identifier
// prompt, and through MYPT to the end.
TEST(FindingPass, AQuestionMarkStartsTheSearchThenAsksForTheIdentifier) {
    FindingSession searching;
    searching.type("\rA?C\rABC\r\r");
    EXPECT_EQ(searching.start(), -1);
    EXPECT_EQ(searching.trimmedRow(16),
              " Search which file? <W>EST, <M>ID, <E>AST or <RET>urn to enter filename");
    EXPECT_EQ(searching.slot(1).ident, "     ");

    FindingSession asking;
    asking.type("\rA?C\rABC\r\r");
    asking.key(pc::keys::escape);
    EXPECT_EQ(asking.start(), -1);
    EXPECT_EQ(asking.trimmedRow(15), correctPrompt);
    EXPECT_EQ(asking.trimmedRow(16), "");
    EXPECT_EQ(asking.backend.cursor.row, 15);
    EXPECT_EQ(asking.backend.cursor.column, 12);

    FindingSession done;
    done.type("\rA?C\rABC\r\r");
    done.key(pc::keys::escape);
    done.type("MYPT\r");
    EXPECT_EQ(done.start(), 0);
    EXPECT_EQ(done.reached, Screen::flightPlan);
    EXPECT_EQ(done.slot(1).latText, "48.000");
    EXPECT_EQ(done.trimmedRow(11).rfind("Enter Waypoints-->│MYPT │ABC  │", 0), 0u);
    EXPECT_EQ(done.trimmedRow(15), "");
}

// One question mark and nineteen ABC lines fill slots 1 to 20. No empty line follows, so the
// search prompt appears only if the twentieth identifier itself ends the entry.
TEST(FindingPass, TheTwentiethWaypointStartsThePassAtOnce) {
    std::string route = "\r?\r";
    for (int i = 2; i <= 20; ++i)
        route += "ABC\r";
    FindingSession waiting;
    waiting.type(route);
    EXPECT_EQ(waiting.start(), -1);
    EXPECT_EQ(waiting.trimmedRow(16),
              " Search which file? <W>EST, <M>ID, <E>AST or <RET>urn to enter filename");

    FindingSession done;
    done.type(route);
    done.key(pc::keys::escape);
    done.type("MYPT\r");
    EXPECT_EQ(done.start(), 0);
    EXPECT_EQ(done.reached, Screen::flightPlan);
    EXPECT_EQ(done.trimmedRow(16), "");
    EXPECT_EQ(done.slot(20).latText, "41.000");
}

// The first pass leaves NAVAIDS.DAT open, so the second still works after the file is removed.
// Once the airplane file list has run, the next pass must open it anew, shows the caution, and
// takes ABC from the airport: 41.010 instead of the VOR's 41.000.
TEST(FindingPass, TheAirplaneFileListClosesNavaids) {
    FindingSession pc;
    pc.type("\rABC\rKXYZ\r\r");
    EXPECT_EQ(pc.start(), 0);
    std::filesystem::remove(pc.here() / "NAVAIDS.DAT");
    pc.type("\rABC\rKXYZ\r\r"); // NAVAIDS.DAT is still open
    EXPECT_EQ(pc.start(), 0);
    EXPECT_EQ(pc.backend.bells, 0);

    pc.key(pc::keys::escape);
    pc.run(
        [&](pc::Machine& machine) { airplaneFileList(pc.services.contextFor(machine, pc.state)); });
    pc.type("\rABC\rKXYZ\r\r");
    EXPECT_EQ(pc.start(), 0);
    EXPECT_EQ(pc.trimmedRow(18),
              "CAUTION: NAVAIDS.DAT not found on \"default\" drive or \"B\" drive");
    EXPECT_EQ(pc.slot(1).latText, "41.010"); // the airport alone
}

// The choices are upper case only: x, lower-case c and s, and F1 leave the dialog standing and add
// no beep to the one for the missing waypoint.
TEST(NotFoundDialog, ShowsTheMessageAndWaitsForItsKeys) {
    FindingSession pc;
    pc.type("\rABC\rZZZ\rABC\r\rxcs");
    pc.scan(pc::keys::f1);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(15), "Waypoint * ZZZ   * not found.");
    EXPECT_EQ(pc.trimmedRow(16), dialog);
    EXPECT_EQ(pc.backend.bells, 1);
}

TEST(NotFoundDialog, CorrectAsksForANewIdentifier) {
    FindingSession asking;
    asking.type("\rABC\rZZZ\rABC\r\rC");
    EXPECT_EQ(asking.start(), -1);
    EXPECT_EQ(asking.trimmedRow(15), correctPrompt);
    EXPECT_EQ(asking.trimmedRow(16), "");

    FindingSession corrected;
    corrected.type("\rABC\rZZZ\rABC\r\rCMYPT\r");
    EXPECT_EQ(corrected.start(), 0);
    EXPECT_EQ(corrected.reached, Screen::flightPlan);
    EXPECT_EQ(corrected.slot(2).ident, "MYPT");
    EXPECT_EQ(corrected.slot(2).latText, "48.000");
    EXPECT_EQ(corrected.trimmedRow(11).rfind("Enter Waypoints-->│ABC  │MYPT │ABC  │", 0), 0u);
}

TEST(NotFoundDialog, TheCorrectEntryPromptRules) {
    struct Case {
        const char* typed;
        const char* ident; // the slot after the prompt
        int bells;         // the not-found beeps included
    };
    // In \x1bMYPT the hex escape stops at M, which is no hex digit. An identifier starting with A
    // to F would be read into the escape unless the literal is split.
    const Case cases[] = {
        {"\rMYPT\r", "MYPT", 1},       // an empty line beeps and asks again
        {"A?\r\x1bMYPT\r", "MYPT", 1}, // a "?" searches, then asks again
        {"QRSTUVW\r", "QRSTU", 2},     // cut to five, looked up again: not found
        {"QR\r", "QR  ", 2},           // filled to four
        {"  MYPT\r", "MYPT", 1},       // leading blanks removed
    };
    for (const Case& c : cases) {
        FindingSession pc;
        pc.type(std::string("\rABC\rZZZ\rABC\r\rC") + c.typed);
        pc.start();
        EXPECT_EQ(pc.slot(2).ident, c.ident) << c.typed;
        // The empty line's own beep is added here, so the first case expects 1 + 1 = 2.
        EXPECT_EQ(pc.backend.bells, c.bells + (c.typed[0] == '\r' ? 1 : 0)) << c.typed;
    }
}

// The quotation mark gets the line refused. The prompt then takes MYPT, and the rows below it must
// be blank again.
TEST(NotFoundDialog, ARefusedLineLeavesNothingBehind) {
    FindingSession pc;
    pc.type("\rABC\rZZZ\rABC\r\rCAB\"C\rMYPT\r");
    EXPECT_EQ(pc.start(), 0);
    EXPECT_EQ(pc.slot(2).ident, "MYPT");
    EXPECT_EQ(pc.trimmedRow(16), "");
    EXPECT_EQ(pc.trimmedRow(17), "");
}

// R and Escape act alike. The script has no keys left for the new entry, so it waits at the
// altitude prompt with the slots emptied.
TEST(NotFoundDialog, RestartEmptiesTheRouteAndStartsWaypointEntryAgain) {
    for (pc::Key key : {pc::Key::single('R'), pc::Key::single(pc::keys::escape)}) {
        FindingSession pc;
        pc.type("\rABC\rZZZ\rABC\r\r");
        pc.key(key);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(1), "                         *** WAYPOINT ENTRY ***");
        EXPECT_EQ(pc.trimmedRow(12), "Enter Cruise Altitude--> ▒▒▒▒▒");
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(pc.slot(slot).ident, "");
        EXPECT_EQ(pc.state.pendingUserWaypoints.nextSlot, 1);
    }
}

} // namespace
} // namespace corvella
