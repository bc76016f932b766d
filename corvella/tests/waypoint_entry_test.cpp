/*
 * Runs the waypoint entry screen on scripted keys and checks the rows it draws, its cursor, its
 * bells and the route it leaves behind. A test sets up any earlier or loaded route and queues its
 * keys, then start() or enterOnly() plays them. Here -1 comes back when the keys end with the
 * screen still waiting, and 0 when it hands over to the screen recorded in reached. The altitude
 * prompt comes before the grid of twenty cells, so a script must answer it before its keys reach a
 * cell.
 */
#include <gtest/gtest.h>

#include "planner_fixture.h"
#include "route_session.h"

namespace corvella {
namespace {

using testing::RouteSession;

// Rows 1 to 8 without trailing blanks; row n is element n - 1. They stay up beside both the
// altitude prompt and the grid, except that a loaded route replaces the text on the left of row 7.
const std::vector<std::string> headingRows = {
    "                         *** WAYPOINT ENTRY ***",
    "> SAMPLE.APL                                       Wind toggle is (OFF)",
    "                                           ╔═════════════════════════════════╗",
    "> 20 Waypoints allowed (1 to 5 characters) ║      <RET> Enter waypoint       ║",
    "> Normally use UPPERcase (see MANUAL4)     ║ <RET><RET> Generate FLIGHT PLAN ║",
    "> \"?\" for Waypoint to activate name search ║        <-> Delete waypoint      ║",
    "> ^R to list Route files (.RTE files)      ║      <ESC> PRIMARY DEFAULTS     ║",
    "                                           ╚═════════════════════════════════╝",
};

const std::string routeBar = std::string(58, ' ') + "^Route" + std::string(16, ' ');

TEST(WaypointEntry, OpensFromPrimaryDefaultsAsDrawn) {
    testing::Planner pc;
    pc.type("\r");
    EXPECT_EQ(pc.start(), -1);
    std::vector<std::string> expected = headingRows;
    expected.push_back("Enter...  Cruise Altitude in feet (or)");
    expected.push_back("          \"0\" to suppress climb profile (or)");
    expected.push_back("          <RET>urn for default to 5000 ft.");
    expected.push_back("Enter Cruise Altitude--> ▒▒▒▒▒");
    for (int row = 13; row <= 24; ++row)
        expected.push_back("");
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(pc.trimmedRow(row), expected[row - 1]) << "row " << row;
    EXPECT_EQ(pc.row(25), routeBar);
    EXPECT_EQ(pc.page().at(2, 3).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(2, 13).colours, pc::normalColours);
    EXPECT_EQ(pc.backend.cursor.row, 12);
    // The prompt text is 25 columns long, which puts the first shaded place at column 26.
    EXPECT_EQ(pc.backend.cursor.column, 26);
}

TEST(WaypointEntry, EscapeLeavesForPrimaryDefaults) {
    // The first script escapes from the altitude prompt, the second from the grid while CD is
    // still being typed in cell 2.
    for (const char* script : {"\x1B", "\rAB\rCD\x1B"}) {
        RouteSession pc;
        // The scripts never type into slot 3, so finding it empty shows that leaving the grid
        // clears old slots too.
        pc.state.route.waypoints[3].ident = "OLD ";
        pc.state.route.waypoints[3].identPrefix = "K";
        pc.type(script);
        EXPECT_EQ(pc.enterOnly(), 0) << script;
        EXPECT_EQ(pc.reached, Screen::enterPrimaryDefaults);
        if (std::string(script).size() > 1) {
            EXPECT_EQ(pc.slot(1).ident, "");
            EXPECT_EQ(pc.slot(3).ident, "");
            EXPECT_EQ(pc.slot(3).identPrefix, "");
            EXPECT_EQ(pc.trimmedRow(1), "");
        }
    }
}

TEST(WaypointEntry, CruiseAltitudeTexts) {
    struct Case {
        const char* typed;
        float altitude;
        const char* row9;
        int bells;
    };
    // The note on row 9 depends on the text, not the value: "0" is marked as suppressed, "00" is
    // not. Text that does not start with a number gives 0, and trailing letters are dropped, so
    // 4500ft gives 4500. A question mark, or a backspace on an empty field, is passed over
    // silently, while a control code or quote is dropped with a bell.
    const Case cases[] = {
        {"\r", 5000, "Cruise Altitude--> 5000 <--default", 0},
        {"0\r", 0, "Cruise Altitude--> 0 <--climb profile suppressed", 0},
        {"5500\r", 5500, "Cruise Altitude--> 5500", 0},
        {"00\r", 0, "Cruise Altitude--> 0", 0},
        {"a5\r", 0, "Cruise Altitude--> 0", 0},
        {"A5\r5500\r", 5500, "Cruise Altitude--> 5500", 1},
        {"55\b6\r", 56, "Cruise Altitude--> 56", 0},
        {"\b5?5\r", 55, "Cruise Altitude--> 55", 0},
        {"5\x1A\"5\r", 55, "Cruise Altitude--> 55", 2},
        {"4500ft\r", 4500, "Cruise Altitude--> 4500", 0},
    };
    for (const Case& c : cases) {
        RouteSession pc;
        pc.type(c.typed);
        pc.scan(pc::keys::up);
        EXPECT_EQ(pc.enterOnly(), -1);
        EXPECT_EQ(pc.state.route.cruiseAltitude, c.altitude) << c.typed;
        EXPECT_EQ(pc.trimmedRow(9), c.row9) << c.typed;
        EXPECT_EQ(
            pc.trimmedRow(12),
            "                  ├─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┤");
        EXPECT_EQ(pc.backend.bells, c.bells) << c.typed;
    }
}

TEST(WaypointEntry, ACapitalFirstIsRefusedAndTheEntryStartsAgain) {
    RouteSession pc;
    // The Return refuses the entry as a whole. If only the A were dropped, 5 would become the
    // altitude and the grid would appear.
    pc.type("A5\r");
    EXPECT_EQ(pc.enterOnly(), -1);
    EXPECT_EQ(pc.trimmedRow(12),
              "Enter Cruise Altitude--> ▒▒▒▒▒ ...Error, numerical entry only, re-enter");
    EXPECT_EQ(pc.backend.bells, 1);
    EXPECT_EQ(pc.backend.cursor.column, 26);
    pc.type("7\b");
    EXPECT_EQ(pc.enterOnly(), -1);
    EXPECT_EQ(pc.trimmedRow(12), "Enter Cruise Altitude--> ▒▒▒▒▒");
}

TEST(WaypointEntry, TheGridAfterTheAltitude) {
    RouteSession pc;
    // ABC is finished and padded with blanks, DEFGH fills all five places, and XY is still open,
    // with shading where characters may follow.
    pc.type("\rABC\rDEFGH\rXY");
    EXPECT_EQ(pc.enterOnly(), -1);
    const std::vector<std::string> grid = {
        "Cruise Altitude--> 5000 <--default",
        "                  ┌─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┐",
        "Enter Waypoints-->│ABC  │DEFGH│XY▒▒▒│     │     │     │     │     │     │     │",
        "                  ├─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┤",
        "                  │     │     │     │     │     │     │     │     │     │     │",
        "                  └─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┘",
    };
    for (int row = 9; row <= 14; ++row)
        EXPECT_EQ(pc.trimmedRow(row), grid[row - 9]) << "row " << row;
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(pc.trimmedRow(row), headingRows[row - 1]);
    EXPECT_EQ(pc.backend.cursor.row, 11);
    // Cells begin at column 20 and lie six apart, so cell 3 starts at 32 and the cursor stands at
    // 34 after XY.
    EXPECT_EQ(pc.backend.cursor.column, 34);
}

TEST(WaypointEntry, CellKeys) {
    struct Case {
        const char* what;
        const char* typed; // after the altitude
        std::vector<std::string> idents;
        int bells;
    };
    // The first of the two closing Returns ends the cell, the second, on an empty cell, ends the
    // entry. A sixth character clears the cell and is itself lost, so ABCDEF followed by XY leaves
    // XY. In the delete case cell 3 is empty, so the minus steps back and removes CD, and EF takes
    // slot 2. The four bells come from the quote, the two control codes and the line feed.
    const Case cases[] = {
        {"one to four characters are stored as four",
         "A\rBCDE\rFGHIJ\r\r",
         {"A   ", "BCDE", "FGHIJ"},
         0},
        {"a sixth character empties the cell",
         "ABCDEF"
         "XY\r\r",
         {"XY  "},
         1},
        {"- on a typed cell empties it", "AB-CD\r\r", {"CD  "}, 0},
        {"- on an empty cell deletes the one before", "AB\rCD\r-EF\r\r", {"AB  ", "EF  "}, 0},
        {"- on an empty first cell stays there", "-GH\r\r", {"GH  "}, 0},
        {"backspace", "A\bB\b\bC\r\r", {"C   "}, 0},
        {"? is taken", "?AB\r\r", {"?AB "}, 0},
        {"control codes and quotes beep", "A\"B\x1A\x03\n\r\r", {"AB  "}, 4},
        {"code page 437 letters are taken", "éT\r\r", {"\x82T  "}, 0},
    };
    for (const Case& c : cases) {
        RouteSession pc;
        pc.type("\r");
        pc.type(c.typed);
        EXPECT_EQ(pc.enterOnly(), 0) << c.what;
        EXPECT_EQ(pc.reached, Screen::lookupRoute) << c.what;
        EXPECT_EQ(pc.state.route.count, static_cast<int>(c.idents.size())) << c.what;
        for (std::size_t i = 0; i < c.idents.size(); ++i)
            EXPECT_EQ(pc.slot(static_cast<int>(i) + 1).ident, c.idents[i]) << c.what;
        EXPECT_EQ(pc.backend.bells, c.bells) << c.what;
    }
}

TEST(WaypointEntry, ControlROpensTheRouteFiles) {
    struct Case {
        const char* what;
        const char* typed;
        const char* keptIdent; // slot 1 afterwards
    };
    // At the altitude prompt an earlier route survives ^R; from the grid everything goes,
    // including slot 5, which the script never typed into.
    const Case cases[] = {
        {"during the altitude the slots are kept", "55\x12", "OLD "},
        {"in the grid every slot is emptied", "\rAB\rCD\x12", ""},
    };
    for (const Case& c : cases) {
        RouteSession pc;
        pc.state.route.waypoints[1].ident = "OLD ";
        pc.state.route.waypoints[5].ident = "OLD ";
        pc.state.route.waypoints[5].identPrefix = "K";
        pc.type(c.typed);
        EXPECT_EQ(pc.enterOnly(), 0) << c.what;
        EXPECT_EQ(pc.reached, Screen::routeFiles) << c.what;
        EXPECT_EQ(pc.slot(1).ident, c.keptIdent) << c.what;
        EXPECT_EQ(pc.slot(5).identPrefix, std::string(c.keptIdent).empty() ? "" : "K") << c.what;
    }
}

TEST(WaypointEntry, ExtendedKeysAreIgnored) {
    RouteSession pc;
    pc.type("\rA");
    // Both keys fall inside one cell: neither may erase the A or move the place where B goes.
    pc.scan(pc::keys::del).scan(pc::keys::left);
    pc.type("B\r\r");
    EXPECT_EQ(pc.enterOnly(), 0);
    EXPECT_EQ(pc.slot(1).ident, "AB  ");
}

TEST(WaypointEntry, TheTwentiethIdentifierHandsOverAtOnce) {
    RouteSession pc;
    pc.type("\r");
    // Letters A to T, each closed by one Return. No extra Return follows, since the twentieth cell
    // ends the entry by itself.
    for (int i = 0; i < 20; ++i)
        pc.type(std::string(1, static_cast<char>('A' + i)) + "\r");
    EXPECT_EQ(pc.enterOnly(), 0);
    EXPECT_EQ(pc.reached, Screen::lookupRoute);
    EXPECT_EQ(pc.state.route.count, 20);
    EXPECT_EQ(pc.slot(20).ident, "T   ");
    EXPECT_EQ(pc.trimmedRow(16), "20 WAYPOINTS HAVE BEEN ENTERED.  GENERATING FLIGHT PLAN NOW.");
    EXPECT_EQ(pc.trimmedRow(13),
              "                  │K    │L    │M    │N    │O    │P    │Q    │R    │S    │T    │");
    EXPECT_EQ(pc.backend.bells, 1);
}

TEST(WaypointEntry, ALoadedRouteIsShownAndEntryGoesOnAfterIt) {
    RouteSession pc;
    // With the flag set, slots 1 to count appear as filled cells and typing starts in the next
    // one, here cell 3 at column 32.
    pc.state.routeFromFile = true;
    pc.state.route.fileName = "TRIP.RTE";
    pc.state.route.count = 2;
    pc.state.route.waypoints[1].ident = "ABC ";
    pc.state.route.waypoints[2].ident = "DEFGH";
    pc.type("\r");
    EXPECT_EQ(pc.enterOnly(), -1);
    EXPECT_EQ(pc.trimmedRow(7),
              "> TRIP.RTE will be used: ^R to cancel      ║      <ESC> PRIMARY DEFAULTS     ║");
    EXPECT_EQ(pc.page().at(7, 3).colours, pc::reverseColours);
    EXPECT_EQ(pc.page().at(7, 11).colours, pc::normalColours);
    EXPECT_EQ(pc.trimmedRow(11).rfind("Enter Waypoints-->│ABC  │DEFGH│▒▒▒▒▒│     │", 0), 0u);
    EXPECT_EQ(pc.backend.cursor.column, 32);
    // The flag is cleared once the route has been shown; the route itself stays in its slots.
    EXPECT_FALSE(pc.state.routeFromFile);
}

TEST(WaypointEntry, ALoadedRouteIsCompletedFromTheNextCell) {
    RouteSession pc;
    pc.state.routeFromFile = true;
    pc.state.route.count = 2;
    pc.state.route.waypoints[1].ident = "ABC ";
    pc.state.route.waypoints[2].ident = "DEFGH";
    pc.type("\rXY\r\r");
    EXPECT_EQ(pc.enterOnly(), 0);
    EXPECT_EQ(pc.state.route.count, 3);
    EXPECT_EQ(pc.slot(1).ident, "ABC ");
    EXPECT_EQ(pc.slot(2).ident, "DEFGH");
    EXPECT_EQ(pc.slot(3).ident, "XY  ");
}

TEST(WaypointEntry, ControlBytesOfALoadedRouteShowAsGlyphs) {
    RouteSession pc;
    pc.state.routeFromFile = true;
    pc.state.route.fileName = "T\x1DRIP.RTE";
    pc.state.route.count = 2;
    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // \x07 escape.
    pc.state.route.waypoints[1].ident = "A\x07"
                                        "B ";
    pc.state.route.waypoints[2].ident = "\x1D\x1B\x0D ";
    pc.type("\r");
    EXPECT_EQ(pc.enterOnly(), -1);
    EXPECT_EQ(pc.trimmedRow(11).rfind("Enter Waypoints-->│A•B  │↔←♪  │▒▒▒▒▒│", 0), 0u);
    EXPECT_EQ(pc.trimmedRow(7).rfind("> T↔RIP.RTE will be used", 0), 0u);
    // Byte 07 is drawn as a bullet and rings nothing; likewise 1B and 0D in slot 2 do not act as
    // Escape or Return.
    EXPECT_EQ(pc.backend.bells, 0);
}

TEST(WaypointEntry, ALoadedRouteOfTwentyHandsOverAfterTheAltitude) {
    RouteSession pc;
    pc.state.routeFromFile = true;
    pc.state.route.count = 20;
    for (int i = 1; i <= 20; ++i)
        pc.state.route.waypoints[i].ident = "W" + std::to_string(i + 10);
    // The altitude is asked for even with a full route. This Return answers it, and with no free
    // cell left the entry ends.
    pc.type("\r");
    EXPECT_EQ(pc.enterOnly(), 0);
    EXPECT_EQ(pc.reached, Screen::lookupRoute);
    EXPECT_EQ(pc.state.route.count, 20);
    EXPECT_EQ(pc.trimmedRow(16), "20 WAYPOINTS HAVE BEEN ENTERED.  GENERATING FLIGHT PLAN NOW.");
}

TEST(WaypointEntry, EveryStartEmptiesThePendingWaypoints) {
    RouteSession pc;
    pc.state.pendingUserWaypoints.queue({"MYPT", "41.000", "73.000", "  0", "-----", "    "});
    // No key is queued, so the pending waypoints must be dropped before the first one is read.
    EXPECT_EQ(pc.enterOnly(), -1);
    EXPECT_TRUE(pc.state.pendingUserWaypoints.empty());
    EXPECT_EQ(pc.state.pendingUserWaypoints.nextSlot, 1);
}

} // namespace
} // namespace corvella
