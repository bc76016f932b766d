/*
 * Exercises the keys of the prompt under a one-leg plan: the printer control codes, keys that are
 * ignored, and ESC with its question. A run returns -1 while the screen still waits for a key and
 * 0 once it is left, with the next screen kept in the run. Flags and waiting waypoints live in the
 * ProgramState, so a second run given the same state carries on from what the first one left
 * there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <string>

#include "flight_plan_fixture.h"

namespace corvella {
namespace {

using testing::FlightPlanRun;

ProgramState smallPlan() {
    return testing::planState(testing::makeRoute(
        {{"AAA", "41.000", "073.000", " 10"}, {"BBB", "40.000", "073.000", " 10"}}, 5000));
}

// Row 9 holds the totals and the prompt of the one-leg plan.
constexpr int promptRow = 9;

// Columns 51 to 78: the prompt and the off-line message are both 28 characters long, so either
// fills the slice exactly.
std::string promptText(const FlightPlanRun& pc) {
    return pc.row(promptRow).substr(50, 28);
}

TEST(FlightPlanPrompt, CondensedPrintSwitchesAndSendsItsCode) {
    ProgramState state = smallPlan();
    FlightPlanRun pc;
    // The first press switches condensed print on and sends ESC 0x0F; the second switches it off
    // and sends ESC @.
    pc.key(pc::keys::ctrlC).key(pc::keys::ctrlC);
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.printerPort.bytes, "\x1b\x0f\x1b@");
    EXPECT_FALSE(state.flags.condensedPrint);
    // The two switches sleep 3000 ms together, which holds their status text on the screen before
    // the prompt returns.
    EXPECT_EQ(pc.backend.sleptMs, 3000);
    EXPECT_EQ(promptText(pc), " <P>rint <O>ptions or <ESC>?");

    // The state is off again after two presses, so a single press in this new run has to switch it
    // on.
    FlightPlanRun once;
    once.key(pc::keys::ctrlC);
    EXPECT_EQ(once.start(state), -1);
    EXPECT_TRUE(state.flags.condensedPrint);
    EXPECT_EQ(once.printerPort.bytes, "\x1b\x0f");
}

TEST(FlightPlanPrompt, EjectSendsAFormFeedAndALineEnd) {
    ProgramState state = smallPlan();
    FlightPlanRun pc;
    pc.key(pc::keys::ctrlE);
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.printerPort.bytes, "\x0c\r\n");
    EXPECT_EQ(pc.backend.sleptMs, 1500);
    EXPECT_EQ(promptText(pc), " <P>rint <O>ptions or <ESC>?");
}

TEST(FlightPlanPrompt, ControlCodesToAPrinterOffLine) {
    ProgramState state = smallPlan();
    FlightPlanRun pc;
    pc.printerPort.failOpen = pc::PrinterStatus::timeOut;
    pc.key(pc::keys::ctrlC);
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(promptText(pc), " PRINTER OFF LINE..hit <RET>");
    EXPECT_EQ(pc.backend.bells, 1);
    // No timed pause here: the message stays until a key is hit.
    EXPECT_EQ(pc.backend.sleptMs, 0);
    EXPECT_TRUE(state.flags.condensedPrint); // switched all the same

    FlightPlanRun eject;
    eject.printerPort.failAtWrite = 2; // the line end after the form feed
    eject.key(pc::keys::ctrlE).key(' ');
    EXPECT_EQ(eject.start(state), -1);
    // The form feed went out before the failure and stays sent; only the line end is lost.
    EXPECT_EQ(eject.printerPort.bytes, "\x0c");
    EXPECT_EQ(eject.backend.bells, 1);
    EXPECT_EQ(promptText(eject), " <P>rint <O>ptions or <ESC>?");
}

TEST(FlightPlanPrompt, KeysThatDoNothing) {
    // The lower-case p is among them: printing takes a capital P, while the Y/N question further
    // down accepts either case.
    const char keysToTry[] = {'\r', 'O', 'p', 'o', 'x'};
    for (char key : keysToTry) {
        ProgramState state = smallPlan();
        FlightPlanRun pc;
        pc.key(key);
        EXPECT_EQ(pc.start(state), -1) << key;
        EXPECT_EQ(promptText(pc), " <P>rint <O>ptions or <ESC>?") << key;
        EXPECT_TRUE(pc.printerPort.bytes.empty()) << key;
        EXPECT_EQ(pc.backend.cursor.row, promptRow) << key;
        EXPECT_EQ(pc.backend.cursor.column, 51) << key;
    }
    ProgramState state = smallPlan();
    FlightPlanRun arrow;
    arrow.scan(pc::keys::down); // 0 80: never the letter P
    EXPECT_EQ(arrow.start(state), -1);
    EXPECT_TRUE(arrow.printerPort.bytes.empty());
}

TEST(FlightPlanPrompt, EscapeAnsweredNoKeepsThePlan) {
    ProgramState state = smallPlan();
    FlightPlanRun asked;
    asked.key(pc::keys::escape);
    EXPECT_EQ(asked.start(state), -1);
    // The question stands two rows below the prompt, which leaves the totals readable while it
    // waits.
    EXPECT_EQ(asked.trimmedRow(promptRow + 2), " Return to PRIMARY DEFAULTS Screen? (Y/N)");

    FlightPlanRun pc;
    pc.key(pc::keys::escape).key('n');
    EXPECT_EQ(pc.start(state), -1);
    // Answering no blanks the question's row and puts the cursor back at the prompt.
    EXPECT_EQ(pc.trimmedRow(promptRow + 2), "");
    EXPECT_EQ(pc.backend.cursor.row, promptRow);
    EXPECT_EQ(pc.backend.cursor.column, 51);

    // The next key is read without the prompt being written again.
    FlightPlanRun thenPrint;
    thenPrint.key(pc::keys::escape).key('n').key('P');
    EXPECT_EQ(thenPrint.start(state), -1);
    EXPECT_FALSE(thenPrint.printerPort.bytes.empty());
}

// One way of leaving the screen: what is waiting and how the toggle is set, then what must follow
// from it.
struct ReturnCase {
    const char* what;
    char answer;
    const char* writeToggle;
    bool waypointsWaiting;
    bool reminder;
    bool added; // to YOURDATA.DAT
};

TEST(FlightPlanPrompt, ReturnToPrimaryDefaults) {
    // The toggle matters only when a waypoint is waiting. OFF brings the reminder, ON writes the
    // file, and an empty toggle does neither, so the waypoint just stays queued.
    const ReturnCase cases[] = {
        {"nothing waiting", 'Y', "OFF", false, false, false},
        {"waiting, write toggle OFF", 'y', "OFF", true, true, false},
        {"waiting, write toggle ON", 'Y', "ON", true, false, true},
        {"waiting, no toggle loaded", 'Y', "", true, false, false},
    };
    const std::vector<std::string> reminder = {
        "Waypoint(s) have been manually entered.",
        "If you wish to save them to YOURDATA.DAT,",
        "call the *** PROGRAM CONTROL MENU *** and hit ^W",
        "",
        "<RET> to continue...",
    };
    for (const ReturnCase& c : cases) {
        ProgramState state = smallPlan();
        state.flags.writeYourDataToggle = c.writeToggle;
        if (c.waypointsWaiting)
            state.pendingUserWaypoints.queue({"FARM", "41.400", "73.300", " 13", "-----", "    "});
        FlightPlanRun pc;
        pc.key(pc::keys::escape).key(c.answer);
        if (c.reminder) {
            // The run stops at the reminder, still inside the screen, so the result is -1 and not
            // 0.
            EXPECT_EQ(pc.start(state), -1) << c.what;
            EXPECT_EQ(pc.rows(1, 5), reminder) << c.what;
            EXPECT_EQ(pc.backend.cursor.row, 5);
            EXPECT_EQ(pc.backend.cursor.column, 21);
            // Only RETURN goes on.
            FlightPlanRun onward;
            // The space and the second ESC must be passed over. The waypoint is still queued from
            // the run before, so the reminder comes up again.
            onward.key(pc::keys::escape).key(c.answer).key(' ').key(pc::keys::escape).key('\r');
            EXPECT_EQ(onward.start(state), 0) << c.what;
            EXPECT_EQ(onward.next, Screen::enterPrimaryDefaults) << c.what;
        } else {
            EXPECT_EQ(pc.start(state), 0) << c.what;
            EXPECT_EQ(pc.next, Screen::enterPrimaryDefaults) << c.what;
            EXPECT_EQ(pc.trimmedRow(2),
                      c.added ? "Adding waypoint data to YOURDATA.DAT--please wait" : "wait...")
                << c.what;
        }
        // Without an addition the file must not even be created.
        EXPECT_EQ(std::filesystem::exists(pc.here() / "YOURDATA.DAT"), c.added) << c.what;
        if (c.added) {
            // The variation is queued as " 13" and written without its blank, while the four
            // blanks of the elevation are kept.
            EXPECT_EQ(pc.readFile(pc.here() / "YOURDATA.DAT"),
                      "\"FARM\",\"41.400\",\"73.300\",\"13\",\"-----\",\"    \"\r\n");
        }
        // The plan is discarded; waypoints not added stay for the PROGRAM CONTROL MENU.
        EXPECT_EQ(state.flightPlan.legs[1].planDistance, 0) << c.what;
        EXPECT_FALSE(state.flightPlan.totals.minutes.has_value()) << c.what;
        EXPECT_EQ(state.pendingUserWaypoints.empty(), !c.waypointsWaiting || c.added) << c.what;
    }
}

} // namespace
} // namespace corvella
