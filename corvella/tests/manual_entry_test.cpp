/*
 * Drives the waypoint dialogue by typed keys to check the entry of an unknown waypoint by hand.
 * The scripts type a route, answer E to the not-found prompt and fill either the coordinates form
 * or, after an empty latitude, the direction and distance form. A confirmed entry lands in the
 * route slot and, unless its identifier holds a blank, in the queue of pending user waypoints.
 * start() then returns 0; it returns -1 when the keys run out while the program still waits for
 * one.
 */
#include <gtest/gtest.h>

#include "finding_fixture.h"

namespace corvella {
namespace {

using testing::at;
using testing::FindingSession;

// ABC, then the unknown NEWPT (entered by hand after "E"), then ABC.
const std::string routeToNewpt = "\rABC\rNEWPT\rABC\r\rE";
const std::string fromHome = "\rHOME\rNEWPT\rABC\r\rE";
const std::string confirmation = "Are entries correct? (Y/N) or <ESC> to abort";
const char* const dataEntryError =
    "DATA ENTRY ERROR: LAT & LON must be entered with 3 decimal places (.MMd)";

// The entry line as typed: the fields from columns 12, 23, 35, 47 and 59.
std::string entryLine(const std::string& ident, const std::vector<std::string>& fields) {
    // Columns count from 1. There are five, so more fields than that would read past the array;
    // fewer give the line as it stands part-way through.
    const std::size_t columns[] = {12, 23, 35, 47, 59};
    std::string line = "   " + ident;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line = at(line, columns[i], "? " + fields[i]);
    return line;
}

TEST(ManualEntry, TheCoordinatesForm) {
    FindingSession pc;
    pc.type(routeToNewpt);
    EXPECT_EQ(pc.start(), -1);
    const std::vector<std::string> rows = {
        "",
        "   Enter as DEGREES, MINUTES & dECIMAL minutes (DD.MMd)",
        "   --if no variation is entered, variation of ABC will be used.",
        "   Frequency & Elevation are optional.",
        "   Hit <RET> NOW to enter waypoint as Magnetic DIRECTION and DISTANCE.",
        "WAYPOINT   LATITUDE   LONGITUDE   VARIATION   FREQUENCY   ELEVATION",
        "   NEWPT   ?",
        "",
    };
    EXPECT_EQ(pc.rows(17, 24), rows);
    EXPECT_EQ(pc.trimmedRow(15), "");
    EXPECT_EQ(pc.trimmedRow(16), "");
    // Columns 47 to 49 of row 19 hold the name ABC, the part of the sentence shown in reverse.
    EXPECT_EQ(pc.page().at(19, 47).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(19, 49).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(19, 50).colours, pc::normalColours);
    EXPECT_EQ(pc.backend.cursor.row, 23);
    EXPECT_EQ(pc.backend.cursor.column, 14);
}

TEST(ManualEntry, ByCoordinatesConfirmedFillsTheSlotAndQueuesIt) {
    FindingSession asking;
    asking.type(routeToNewpt + "41.230\r73.500\r\r122.8\r540\r");
    EXPECT_EQ(asking.start(), -1);
    // The typed line takes 63 columns and the question 44, so the question breaks after 17
    // characters at the row's end and goes on in row 24.
    std::string typed =
        entryLine("NEWPT", {"41.230", "73.500", " 14", "122.8", "540"}) + confirmation;
    EXPECT_EQ(asking.trimmedRow(23), typed.substr(0, 80));
    EXPECT_EQ(asking.trimmedRow(24), typed.substr(80));

    FindingSession pc;
    pc.type(routeToNewpt + "41.230\r73.500\r\r122.8\r540\rY");
    EXPECT_EQ(pc.start(), 0);
    EXPECT_EQ(pc.reached, Screen::flightPlan);
    // The empty variation has become 14, taken from ABC. The slot keeps the elevation with a
    // leading e, the queue without it, padded to four places.
    EXPECT_EQ(pc.slot(2), (Waypoint{"NEWPT", "", "41.230", "73.500", " 14", "122.8", "e540 "}));
    ASSERT_EQ(pc.state.pendingUserWaypoints.entries.size(), 1u);
    EXPECT_EQ(pc.state.pendingUserWaypoints.entries[0],
              (UserWaypointEntry{"NEWPT", "41.230", "73.500", " 14", "122.8", "540 "}));
    for (int row = 17; row <= 24; ++row)
        EXPECT_EQ(pc.trimmedRow(row), "") << row;
}

TEST(ManualEntry, VariationFrequencyAndElevationTexts) {
    struct Case {
        const char* variation;
        const char* frequency;
        const char* elevation;
        const char* varText;
        const char* freqText;
        const char* elevText;
    };
    const Case cases[] = {
        {"", "", "", " 14", "-----", "     "},
        {"5", "12", "5280", "  5", "12  ", "e5280"},
        {"-5", "1234567", "12345", " -5", "12345", "e1234"},
        {"15", "122.8", "0", " 15", "122.8", "e0   "},
        {"15.5", "", "", " 15.5", "-----", "     "},
        {"-15", "", "", "-15", "-----", "     "},
        {"abc", "", "", "  0", "-----", "     "},
    };
    // The expected texts follow set widths: a variation is filled up to three places, but 15.5
    // keeps all its digits; a frequency takes four to five characters, so 12 gets two blanks and
    // 1234567 is cut to 12345; an elevation keeps four after the e. Letters as a variation count
    // as 0, not as left empty.
    for (const Case& c : cases) {
        FindingSession pc;
        pc.type(routeToNewpt + "41.230\r73.500\r" + c.variation + "\r" + c.frequency + "\r" +
                c.elevation + "\rY");
        EXPECT_EQ(pc.start(), 0) << c.variation;
        EXPECT_EQ(pc.slot(2).varText, c.varText) << c.variation;
        EXPECT_EQ(pc.slot(2).freqText, c.freqText) << c.frequency;
        EXPECT_EQ(pc.slot(2).elevText, c.elevText) << c.elevation;
        EXPECT_EQ(pc.state.pendingUserWaypoints.entries.at(0).elevation,
                  std::string(c.elevText).substr(1));
    }
}

TEST(ManualEntry, AnEmptyVariationTakesThePreviousOneAndShowsIt) {
    FindingSession pc;
    pc.type("\rMYPT\rNEWPT\rABC\r\rE41.230\r73.500\r\r\r\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23).rfind(entryLine("NEWPT", {"41.230", "73.500", "-3"}), 0), 0u);
    // A new start begins from the first prompt, so the keys are typed again in full, this time
    // with the Y.
    pc.type("\rMYPT\rNEWPT\rABC\r\rE41.230\r73.500\r\r\r\rY");
    EXPECT_EQ(pc.start(), 0);
    EXPECT_EQ(pc.slot(2).varText, " -3");
}

TEST(ManualEntry, PositionsAreCheckedBeforeTheConfirmation) {
    struct Case {
        const char* latitude;
        const char* longitude;
        bool refused;
    };
    const Case cases[] = {
        {"41.23", "73.500", true},    {"41.230", "73.5", true},     {"4a.230", "73.500", true},
        {"41.630", "73.500", true},   {"90.000", "73.500", true},   {"41.230", "181.000", true},
        {"41.230", "73.5x0", true},   {"89.599", "180.000", false}, {"0.000", "0.000", false},
        {"41.230", "073.500", false},
    };
    // Minutes must stay below 60, so 41.630 fails although it looks like a fraction of a degree.
    // Latitude has to be under 90 while longitude may reach 180, and a text short of three
    // decimals is refused.
    for (const Case& c : cases) {
        FindingSession pc;
        pc.type(routeToNewpt + c.latitude + "\r" + c.longitude + "\r\r\r\r");
        EXPECT_EQ(pc.start(), -1);
        if (c.refused) {
            EXPECT_EQ(pc.trimmedRow(24), dataEntryError) << c.latitude << " " << c.longitude;
            EXPECT_EQ(pc.trimmedRow(23), "   NEWPT   ?");
            EXPECT_EQ(pc.trimmedRow(18), "   Enter as DEGREES, MINUTES & dECIMAL minutes (DD.MMd)");
            // An accepted entry hears one bell in all, so the second belongs to the refusal.
            EXPECT_EQ(pc.backend.bells, 2);
        } else {
            EXPECT_NE(pc.trimmedRow(24).find("to abort"), std::string::npos) << c.latitude;
            EXPECT_EQ(pc.backend.bells, 1);
        }
    }
}

TEST(ManualEntry, AnswersToTheConfirmation) {
    const std::string typed = routeToNewpt + "41.230\r73.500\r\r\r\r";
    // Just a capital Y confirms: a small y and a blank do the same as N and bring the empty form
    // back with nothing queued.
    for (const char* answer : {"N", "y", " "}) {
        FindingSession again;
        again.type(typed + answer);
        EXPECT_EQ(again.start(), -1);
        EXPECT_EQ(again.trimmedRow(23), "   NEWPT   ?") << answer;
        EXPECT_EQ(again.trimmedRow(24), "") << answer;
        EXPECT_EQ(again.trimmedRow(18), "   Enter as DEGREES, MINUTES & dECIMAL minutes (DD.MMd)");
        EXPECT_TRUE(again.state.pendingUserWaypoints.empty());
    }
    FindingSession aborted;
    aborted.type(typed + "\x1B");
    EXPECT_EQ(aborted.start(), -1);
    for (int row = 17; row <= 24; ++row)
        EXPECT_EQ(aborted.trimmedRow(row), "") << row;
    EXPECT_EQ(aborted.trimmedRow(16).rfind("Do you wish to <C>orrect entry", 0), 0u);

    // Escape in the middle of a field goes back to the same prompt as escape at the confirmation.
    FindingSession escaped;
    escaped.type(routeToNewpt + "41\x1B");
    EXPECT_EQ(escaped.start(), -1);
    EXPECT_EQ(escaped.trimmedRow(23), "");
    EXPECT_EQ(escaped.trimmedRow(16).rfind("Do you wish to <C>orrect entry", 0), 0u);
}

TEST(ManualEntry, TheLatitudeIsTypedKeyByKey) {
    FindingSession pc;
    // The x is accepted and then removed by the backspace; the control code, the quote and the
    // left arrow leave nothing in the line. The quote also ends the hex escape, which would
    // otherwise take the 2 as a further digit.
    pc.type(routeToNewpt + "41.\x1A\"2x\b30");
    pc.scan(pc::keys::left);
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(23), "   NEWPT   ? 41.230");
    EXPECT_EQ(pc.backend.bells, 3);
}

TEST(ManualEntry, TheDirectionFormFromThePreviousWaypoint) {
    FindingSession pc;
    pc.type(fromHome + "\r");
    EXPECT_EQ(pc.start(), -1);
    const std::vector<std::string> rows = {
        "",
        "   Enter as Magnetic DIRECTION and DISTANCE (Nautical miles)",
        "   --if no variation is entered, variation of HOME will be used.",
        "   Frequency & Elevation are optional.",
        "   DIRECTION is from HOME to NEWPT",
        "WAYPOINT   DIRECTION  DISTANCE    VARIATION   FREQUENCY   ELEVATION",
        "   NEWPT   ?",
        "",
    };
    EXPECT_EQ(pc.rows(17, 24), rows);
    EXPECT_EQ(pc.page().at(21, 21).colours, pc::normalColours);
    EXPECT_EQ(pc.page().at(21, 22).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(21, 34).colours, pc::reverseColours);

    FindingSession entered;
    entered.type(fromHome + "\r090\r60\r\r\r\rY");
    EXPECT_EQ(entered.start(), 0);
    EXPECT_EQ(entered.reached, Screen::flightPlan);
    // The direction and distance are stored as a position in the same notation as a typed one:
    // 71.404 is 71 degrees 40.4 minutes.
    EXPECT_EQ(entered.slot(2),
              (Waypoint{"NEWPT", "", "40.599", "71.404", "  0", "-----", "     "}));
    EXPECT_EQ(entered.state.pendingUserWaypoints.entries.at(0),
              (UserWaypointEntry{"NEWPT", "40.599", "71.404", "  0", "-----", "    "}));
}

TEST(ManualEntry, TheDirectionEntryLineShowsTheFigures) {
    FindingSession pc;
    pc.type(fromHome + "\r090\r60\r\r\r\r");
    EXPECT_EQ(pc.start(), -1);
    std::string typed = entryLine("NEWPT", {"090", "60", " 0", "", ""}) + confirmation;
    EXPECT_EQ(pc.trimmedRow(23), typed.substr(0, 80));
}

TEST(ManualEntry, ComputedPositionsOutsideTheNorthWestStartTheFormAgain) {
    // HOME lies near latitude 41 and a mile is a minute of latitude, so 3000 miles north or south,
    // 50 degrees, pass the pole or the equator; 5000 miles east pass Greenwich. The form starts
    // again after the variation, before a frequency is asked for, and with no extra bell.
    for (const char* typed : {"000\r3000\r\r", "180\r3000\r\r", "090\r5000\r\r"}) {
        FindingSession pc;
        pc.type(fromHome + "\r" + typed);
        EXPECT_EQ(pc.start(), -1);
        EXPECT_EQ(pc.trimmedRow(23), "   NEWPT   ?") << typed;
        EXPECT_EQ(pc.trimmedRow(18),
                  "   Enter as Magnetic DIRECTION and DISTANCE (Nautical miles)");
        EXPECT_EQ(pc.backend.bells, 1);
    }
}

TEST(ManualEntry, TheFirstSlotHasNoDirectionForm) {
    FindingSession pc;
    // With no waypoint before the first slot there is nothing to measure from, so the empty
    // latitude brings the coordinates form back with a bell. The missing name leaves two blanks in
    // the sentence, and an empty variation becomes 0.
    pc.type("\rNEWPT\rABC\r\rE\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(18), "   Enter as DEGREES, MINUTES & dECIMAL minutes (DD.MMd)");
    EXPECT_EQ(pc.trimmedRow(19), "   --if no variation is entered, variation of  will be used.");
    EXPECT_EQ(pc.backend.bells, 2);

    FindingSession entered;
    entered.type("\rNEWPT\rABC\r\rE\r41.000\r73.000\r\r\r\rY");
    EXPECT_EQ(entered.start(), 0);
    EXPECT_EQ(entered.slot(1).latText, "41.000");
    EXPECT_EQ(entered.slot(1).varText, "  0");
}

TEST(ManualEntry, TheKOfAnUnknownAirportIsDropped) {
    FindingSession pc;
    pc.type("\rABC\rKQRS\rABC\r\r");
    EXPECT_EQ(pc.start(), -1);
    EXPECT_EQ(pc.trimmedRow(15), "Waypoint * KQRS  * not found.");
    // The prompt still shows KQRS; the K goes when the entry is made, and the rest is filled up to
    // four places in both slot and queue.
    pc.type("\rABC\rKQRS\rABC\r\rE41.000\r73.000\r\r\r\rY");
    EXPECT_EQ(pc.start(), 0);
    EXPECT_EQ(pc.slot(2).ident, "QRS ");
    EXPECT_EQ(pc.slot(2).identPrefix, "");
    EXPECT_EQ(pc.state.pendingUserWaypoints.entries.at(0).identifier, "QRS ");
}

TEST(ManualEntry, AnIdentifierWithABlankIsNotQueued) {
    FindingSession pc;
    // C replaces the unknown ZZZ with AB CD, which is unknown too and so needs the E. The blank
    // inside it keeps it out of the queue, while the slot is filled as usual.
    pc.type("\rABC\rZZZ\rABC\r\rCAB CD\rE41.000\r73.000\r\r\r\rY");
    EXPECT_EQ(pc.start(), 0);
    EXPECT_EQ(pc.reached, Screen::flightPlan);
    EXPECT_EQ(pc.slot(2).ident, "AB CD");
    EXPECT_EQ(pc.slot(2).latText, "41.000");
    EXPECT_TRUE(pc.state.pendingUserWaypoints.empty());
}

} // namespace
} // namespace corvella
