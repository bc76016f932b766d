/*
 * Drives the route file screen with scripted keys and checks the rows it draws, the screen it
 * hands over to, the route in the program state and the bytes on disk. Files, route and keys have
 * to be in place before the start() that uses them; start(false) opens the screen for loading,
 * start(true) for saving. A result of -1 means the script ran out while the screen still waited
 * for a key, which is how prompts and messages are caught on display. A result of 0 means the
 * screen was left, and then a load has reached WAYPOINT ENTRY and a save MORE OPTIONS.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "pc/tests/read_only_folder.h"
#include "route_files_fixture.h"

namespace corvella {
namespace {

using testing::RouteFilesRun;

// Names are padded to 8 before the extension, and the second entry starts 18 characters after the
// first. R1 stands before TRIP although the tests create TRIP first, so the row also pins the
// sorting.
const std::string listedRow = "R1      .RTE      TRIP    .RTE";

// NOTES.TXT is there to show that other extensions stay out of the list.
TEST(RouteFileScreen, ListsTheRouteFilesAndAsksForLoading) {
    RouteFilesRun pc;
    pc.routeFile("TRIP.RTE", "ABC\r\n");
    pc.routeFile("R1.RTE", "ABC\r\n");
    pc.routeFile("NOTES.TXT", "x");
    EXPECT_EQ(pc.start(false), -1);
    // Screen rows count from 1, the vector from 0, hence expected[row - 1] below.
    const std::vector<std::string> expected = {
        "", "The following Route files (.RTE) are available:", "", listedRow,
        "", "<S>elect a .RTE file,  <ESC> to abort",
    };
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(pc.trimmedRow(row), expected[row - 1]) << "row " << row;
    EXPECT_FALSE(pc.state.flags.routeSaveRequested);
}

// start(true) sets routeSaveRequested, and the screen has to clear it by the time it waits at the
// prompt. Only the last line differs from the load prompt.
TEST(RouteFileScreen, TheSavePromptAndTheMarkerCleared) {
    RouteFilesRun pc;
    pc.routeFile("TRIP.RTE", "ABC\r\n");
    pc.routeFile("R1.RTE", "ABC\r\n");
    EXPECT_EQ(pc.start(true), -1);
    EXPECT_EQ(pc.trimmedRow(4), listedRow);
    EXPECT_EQ(pc.trimmedRow(6), "<S>ave present Route to disk,  <ESC> to abort");
    EXPECT_FALSE(pc.state.flags.routeSaveRequested);
}

// The x is no choice at the prompt and is passed over; the small s is taken as S. TRIP is then
// completed to TRIP.RTE.
TEST(RouteFileScreen, LoadingFillsTheSlotsAndMarksTheRoute) {
    RouteFilesRun pc;
    pc.routeFile("TRIP.RTE", "KLAX\r\nAB\r\nVOR12\r\nSIXCHR\r\n");
    // Slot 1 gets leftovers of an earlier route. Each loaded slot is compared with a fresh
    // Waypoint that has only its identifier, so a K or a latitude that survived the load would
    // fail the test.
    pc.state.route.waypoints[1].identPrefix = "K";
    pc.state.route.waypoints[1].latText = "41.000";
    pc.type("xsTRIP\r");
    EXPECT_EQ(pc.start(false), 0);
    EXPECT_EQ(pc.reached, Screen::waypointEntry);
    EXPECT_TRUE(pc.state.routeFromFile);
    EXPECT_EQ(pc.state.route.fileName, "TRIP.RTE");
    EXPECT_EQ(pc.state.route.count, 4);
    // AB is padded to 4, VOR12 keeps its 5 characters, and SIXCHR with 6 is cut to 4. KLAX stays
    // whole in the identifier, with no K set aside yet.
    const char* idents[] = {"KLAX", "AB  ", "VOR12", "SIXC"};
    for (int k = 1; k <= 4; ++k) {
        Waypoint loaded;
        loaded.ident = idents[k - 1];
        EXPECT_EQ(pc.state.route.waypoints[k], loaded) << k;
    }
}

// Lines after the twentieth are ignored without a message. An empty file still counts as a load:
// the route is marked as coming from a file and has no waypoints.
TEST(RouteFileScreen, FilesOfMoreThanTwentyLinesAndEmptyFiles) {
    struct Case {
        const char* what;
        int lines;
        int count;
    };
    const Case cases[] = {{"25 lines", 25, 20}, {"20 lines", 20, 20}, {"empty", 0, 0}};
    for (const Case& c : cases) {
        RouteFilesRun pc;
        std::string content;
        for (int i = 1; i <= c.lines; ++i)
            content += "W" + std::to_string(i) + "\r\n";
        pc.routeFile("LONG.RTE", content);
        pc.type("SLONG.RTE\r");
        EXPECT_EQ(pc.start(false), 0) << c.what;
        EXPECT_TRUE(pc.state.routeFromFile) << c.what;
        EXPECT_EQ(pc.state.route.count, c.count) << c.what;
        // The empty file fills no slot 20; both other cases end with W20, padded to 4 characters.
        if (c.count > 0) {
            EXPECT_EQ(pc.state.route.waypoints[20].ident, "W20 ") << c.what;
        }
    }
}

TEST(RouteFileScreen, NamesThatFindNoFile) {
    struct Case {
        const char* typed;
        const char* line;
    };
    const Case cases[] = {
        {"NONE", "Route file NONE.RTE not found   ...any key to continue"},
        {"r1.rte", "Route file r1.rte.RTE is not an allowed file name   ...any key to continue"},
        {"../R1", "Route file ../R1.RTE is not an allowed file name   ...any key to continue"},
        {"SUB", "Route file SUB.RTE could not be read   ...any key to continue"},
    };
    for (const Case& c : cases) {
        // Builds the same start for two runs: one whose keys end at the message, to read it, and
        // one with a further key, to leave it.
        auto session = [&](const std::string& keys) {
            auto pc = std::make_unique<RouteFilesRun>();
            pc->routeFile("R1.RTE", "ABC\r\n");
            // A directory with a route file's name passes the name check and fails only when it is
            // read.
            std::filesystem::create_directory(pc->here() / "SUB.RTE");
            pc->state.route = testing::identRoute({"OLD ", "ROUT"});
            pc->type("S").type(c.typed).type(keys);
            return pc;
        };
        auto shown = session("\r");
        EXPECT_EQ(shown->start(false), -1) << c.typed;
        EXPECT_EQ(shown->trimmedRow(6), c.line);

        auto left = session("\r ");
        EXPECT_EQ(left->start(false), 0) << c.typed;
        EXPECT_EQ(left->reached, Screen::waypointEntry);
        // After a failed load the route in memory stays as it was and is not marked as loaded.
        EXPECT_FALSE(left->state.routeFromFile) << c.typed;
        EXPECT_EQ(left->state.route.waypoints[1].ident, "OLD ") << c.typed;
    }
}

// Removing the working folder makes the listing itself fail, before any prompt. The one scripted
// key answers the message.
TEST(RouteFileScreen, ADirectoryThatCannotBeListedIsReported) {
    for (bool saving : {false, true}) {
        RouteFilesRun pc;
        pc.state.routeFromFile = true;
        std::filesystem::remove_all(pc.here());
        pc.key(' ');
        EXPECT_EQ(pc.start(saving), 0);
        EXPECT_EQ(pc.trimmedRow(3), "Route files could not be listed   ...any key to continue");
        EXPECT_EQ(pc.reached, saving ? Screen::moreOptions : Screen::waypointEntry);
        // A load clears the mark it found set, while a save leaves it alone.
        EXPECT_EQ(pc.state.routeFromFile, saving) << "a load that could not start cancels";
    }
}

// Giving up a load keeps the waypoints but clears routeFromFile, which was set beforehand to make
// the change visible. Giving up a save leaves the file on disk untouched.
TEST(RouteFileScreen, EscapeAtThePromptLeavesTheRouteAsItWas) {
    RouteFilesRun pc;
    pc.routeFile("R1.RTE", "ABC\r\n");
    pc.state.route = testing::identRoute({"OLD ", "ROUT"});
    pc.state.routeFromFile = true;
    pc.key(pc::keys::escape);
    EXPECT_EQ(pc.start(false), 0);
    EXPECT_EQ(pc.reached, Screen::waypointEntry);
    EXPECT_FALSE(pc.state.routeFromFile);
    EXPECT_EQ(pc.state.route.count, 2);

    RouteFilesRun saving;
    saving.routeFile("R1.RTE", "ABC\r\n");
    saving.key(pc::keys::escape);
    EXPECT_EQ(saving.start(true), 0);
    EXPECT_EQ(saving.reached, Screen::moreOptions);
    EXPECT_EQ(saving.routeFile("R1.RTE"), "ABC\r\n");
}

// With nothing to load there is no prompt, just a notice in the middle of the screen. Its leading
// blanks are part of the check, as trimmedRow drops only those at the end of a row.
TEST(RouteFileScreen, NoRouteFilesToLoad) {
    RouteFilesRun pc;
    EXPECT_EQ(pc.start(false), -1);
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(pc.trimmedRow(row), "") << row;
    EXPECT_EQ(pc.trimmedRow(10),
              "            No Route files (.RTE) found on the \"default drive\"");
    EXPECT_EQ(pc.trimmedRow(11), "             A Route may be \"reversed\" from the OPTIONS menu,");
    EXPECT_EQ(pc.trimmedRow(12), "               or saved to disk from the MORE OPTIONS menu.");
    EXPECT_EQ(pc.trimmedRow(13), "                         ...any key to continue");
    pc.key(' ');
    EXPECT_EQ(pc.start(false), 0);
    EXPECT_EQ(pc.reached, Screen::waypointEntry);
}

// Without files to list a save is still possible, so the prompt appears at once, on row 3 and not
// on row 6.
TEST(RouteFileScreen, NoRouteFilesToSaveOver) {
    RouteFilesRun pc;
    pc.state.route = testing::identRoute({"AB  ", "CD  "});
    EXPECT_EQ(pc.start(true), -1);
    EXPECT_EQ(pc.trimmedRow(2), "");
    EXPECT_EQ(pc.trimmedRow(3), "<S>ave present Route to disk,  <ESC> to abort");
    pc.type("SNEW\r");
    EXPECT_EQ(pc.start(true), 0);
    EXPECT_EQ(pc.reached, Screen::moreOptions);
    EXPECT_EQ(pc.routeFile("NEW.RTE"), "AB\r\nCD\r\n");
}

// The script stops inside the name, which shows the entry field half filled: two letters typed and
// six of the eight places still marked.
TEST(RouteFileScreen, TheNameEntryOfASave) {
    RouteFilesRun pc;
    pc.routeFile("R1.RTE", "ABC\r\n");
    pc.type("sTR");
    EXPECT_EQ(pc.start(true), -1);
    EXPECT_EQ(pc.trimmedRow(6),
              "Enter filename for this Route:TR▒▒▒▒▒▒(8 or less characters/numbers)");
    EXPECT_EQ(pc.trimmedRow(7), "      (\".RTE\" will be automatically appended to the filename.)");
    EXPECT_EQ(pc.backend.cursor.row, 6);
    // The prompt text takes columns 1 to 30 and TR columns 31 and 32, so the next letter goes to
    // 33.
    EXPECT_EQ(pc.backend.cursor.column, 33);
}

// The ninth letter of the name is dropped before .RTE is added. In the file the K set aside is
// joined to LAX again, and the blanks that pad short identifiers are left out.
TEST(RouteFileScreen, SavedFileBytes) {
    RouteFilesRun pc;
    Route route = testing::identRoute({"LAX ", "AB  ", "VOR12", "C   "});
    route.waypoints[1].identPrefix = "K";
    pc.state.route = route;
    pc.type("SNINECHARS\r");
    EXPECT_EQ(pc.start(true), 0);
    EXPECT_EQ(pc.routeFile("NINECHAR.RTE"), "KLAX\r\nAB\r\nVOR12\r\nC\r\n");
    EXPECT_FALSE(std::filesystem::exists(pc.here() / "NINECHARS.RTE"));
}

TEST(RouteFileScreen, TwentyWaypointsSavedAndLoadedBack) {
    std::vector<std::string> idents;
    // Odd slots are padded to 4 characters, as "W1  " and "W11 "; even ones have 5, as LONG2.
    // LONG2 comes up in slots 2 and 12, so repeated identifiers have to survive too.
    for (int i = 1; i <= 20; ++i)
        idents.push_back(i % 2 ? "W" + std::to_string(i) + (i < 10 ? "  " : " ")
                               : "LONG" + std::to_string(i % 10));
    RouteFilesRun saving;
    saving.state.route = testing::identRoute(idents);
    saving.type("SALL20\r");
    EXPECT_EQ(saving.start(true), 0);
    std::string content = saving.routeFile("ALL20.RTE");
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 20);

    RouteFilesRun loading;
    loading.routeFile("ALL20.RTE", content);
    loading.type("SALL20\r");
    EXPECT_EQ(loading.start(false), 0);
    EXPECT_EQ(loading.state.route.count, 20);
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(loading.state.route.waypoints[k].ident, idents[k - 1]) << k;
}

// These identifiers would change if written bare: a comma would split the item, a blank slot would
// be skipped as an empty line, and a leading blank would be dropped. "EFGH " has 5 characters, and
// its last blank is kept inside the quotes, since EFGH alone would load with 4.
TEST(RouteFileScreen, BlankSlotsAndCommasSavedAndLoadedBack) {
    const std::vector<std::string> idents = {"A,B ", "    ", " CD ", "EFGH "};
    RouteFilesRun saving;
    saving.state.route = testing::identRoute(idents);
    saving.type("SODD\r");
    EXPECT_EQ(saving.start(true), 0);
    const std::string content = saving.routeFile("ODD.RTE");
    EXPECT_EQ(content, "\"A,B\"\r\n\"\"\r\n\" CD\"\r\n\"EFGH \"\r\n");

    RouteFilesRun loading;
    loading.routeFile("ODD.RTE", content);
    loading.type("SODD\r");
    EXPECT_EQ(loading.start(false), 0);
    EXPECT_EQ(loading.state.route.count, 4);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(loading.state.route.waypoints[k].ident, idents[k - 1]) << k;
}

// Y in either case overwrites; n and Enter keep the old file. All four answers leave for MORE
// OPTIONS.
TEST(RouteFileScreen, AnExistingFileIsOverwrittenOnlyOnYes) {
    struct Case {
        char answer;
        const char* content;
    };
    const Case cases[] = {
        {'Y', "AB\r\nCD\r\n"}, {'y', "AB\r\nCD\r\n"}, {'n', "OLD\r\n"}, {'\r', "OLD\r\n"}};
    for (const Case& c : cases) {
        RouteFilesRun pc;
        pc.routeFile("TRIP.RTE", "OLD\r\n");
        pc.state.route = testing::identRoute({"AB  ", "CD  "});
        // S is the choice and trip the name. It is matched to TRIP.RTE whatever its case, and
        // after a yes the new content is in that file.
        pc.type("Strip\r");
        EXPECT_EQ(pc.start(true), -1);
        EXPECT_EQ(pc.trimmedRow(5), "");
        EXPECT_EQ(pc.trimmedRow(6), "trip.RTE ALREADY EXISTS, OVERWITE? (Y/N)");
        EXPECT_EQ(pc.trimmedRow(7), "");
        EXPECT_EQ(pc.backend.bells, 1);
        // A second machine gets the same files, route and keys plus the answer, as the first one
        // stopped at the question.
        RouteFilesRun answered;
        answered.routeFile("TRIP.RTE", "OLD\r\n");
        answered.state.route = pc.state.route;
        answered.type("Strip\r").key(c.answer);
        EXPECT_EQ(answered.start(true), 0);
        EXPECT_EQ(answered.reached, Screen::moreOptions);
        EXPECT_EQ(answered.routeFile("TRIP.RTE"), c.content) << c.answer;
    }
}

// No name means no save: not even a file called just .RTE may appear.
TEST(RouteFileScreen, AnEmptyNameSavesNothing) {
    RouteFilesRun pc;
    pc.state.route = testing::identRoute({"AB  ", "CD  "});
    pc.type("S\r");
    EXPECT_EQ(pc.start(true), 0);
    EXPECT_EQ(pc.reached, Screen::moreOptions);
    EXPECT_TRUE(pc.disk.list("*.*").empty());
}

// The first case names an existing file, so its Y answers the overwrite question before the write
// fails. The other two are refused for the slash and the extra dot, without a question. Each ends
// at a message that waits for a key, hence -1.
TEST(RouteFileScreen, AFailedSaveIsReportedAndKeepsTheOldFile) {
    struct Case {
        const char* typed;
        const char* line;
    };
    const Case cases[] = {
        {"TRIP\rY", "Route file TRIP.RTE could not be written   ...any key to continue"},
        {"A/B\r", "Route file A/B.RTE is not an allowed file name   ...any key to continue"},
        {"T.RTE\r", "Route file T.RTE.RTE is not an allowed file name   ...any key to continue"},
    };
    for (const Case& c : cases) {
        RouteFilesRun pc;
        pc.routeFile("TRIP.RTE", "OLD\r\n");
        pc.state.route = testing::identRoute({"AB  ", "CD  "});
        pc.type("S").type(c.typed);
        {
            // The folder is read-only just for the run, so the guard's block closes before the
            // checks. The local variable pc doesn't hide the namespace here, as a name before ::
            // is not looked up among variables.
            pc::testing::ReadOnlyFolder readOnly(pc.here());
            EXPECT_EQ(pc.start(true), -1) << c.typed;
        }
        EXPECT_EQ(pc.trimmedRow(6), c.line);
        EXPECT_EQ(pc.trimmedRow(7), "");
        EXPECT_EQ(pc.routeFile("TRIP.RTE"), "OLD\r\n");
        EXPECT_EQ(pc.disk.list("*.*").size(), 1u) << "no temporary file left";
    }
}

} // namespace
} // namespace corvella
