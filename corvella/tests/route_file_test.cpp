/*
 * Checks the rules for route files without a screen: how a typed name becomes a file name, how
 * content is split into items, how an item becomes an identifier, and how slots are written.
 * Loading runs routeFileItems, then loadedIdent for each item; saving runs routeFileLine for a
 * slot or routeFileContent for a whole route. The last two tests join both directions over one
 * table, so that a change to the writing that the reading doesn't follow shows up there.
 */
#include <gtest/gtest.h>

#include "corvella/routes/route_file.h"

namespace corvella {
namespace {

// Only a final .RTE in capitals counts as already there; any other spelling gets a second
// extension. Names are not cut here, so LONGERNAME keeps its 10 letters, and an empty name gives
// .RTE.
TEST(RouteFile, NamesToLoadGetRteUnlessItIsThereInCapitals) {
    struct Case {
        const char* typed;
        const char* name;
    };
    const Case cases[] = {
        {"TRIP", "TRIP.RTE"},     {"TRIP.RTE", "TRIP.RTE"},         {"r1.rte", "r1.rte.RTE"},
        {"r1.Rte", "r1.Rte.RTE"}, {"LONGERNAME", "LONGERNAME.RTE"}, {"", ".RTE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(routeFileNameToLoad(c.typed), c.name) << c.typed;
}

// Saving cuts first and then appends, whatever was typed. TRIP.RTE is exactly 8 characters long,
// so it passes uncut and becomes TRIP.RTE.RTE.
TEST(RouteFile, NamesToSaveAreCutToEightBeforeRte) {
    struct Case {
        const char* typed;
        const char* name;
    };
    const Case cases[] = {
        {"TRIP", "TRIP.RTE"},
        {"EIGHTCHR", "EIGHTCHR.RTE"},
        {"NINECHARS", "NINECHAR.RTE"},
        {"TRIP.RTE", "TRIP.RTE.RTE"},
        {"r1", "r1.RTE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(routeFileNameToSave(c.typed), c.name) << c.typed;
}

// Exactly 5 characters are kept; any other length is padded or cut to 4. One character more
// therefore gives a shorter result: ABCDE stays whole, ABCDEF becomes ABCD.
TEST(RouteFile, LoadedIdentifiersAreFourCharactersOrExactlyFive) {
    struct Case {
        const char* line;
        const char* ident;
    };
    const Case cases[] = {
        {"A", "A   "},      {"ABC", "ABC "},     {"ABCD", "ABCD"}, {"ABCDE", "ABCDE"},
        {"ABCDEF", "ABCD"}, {"KLAXWAY", "KLAX"}, {"", "    "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadedIdent(c.line), c.ident) << c.line;
}

TEST(RouteFile, ItemsOfAFile) {
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> items;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows: \x1A
    // directly before DEF would be read as one number. In the last case the control bytes go
    // first, so the blanks beside them end up at the edge of the item and are removed as well.
    const Case cases[] = {
        {"CR LF lines", "ABC\r\nKLAX\r\nVOR12\r\n", {"ABC", "KLAX", "VOR12"}},
        {"LF lines and no last line end", "ABC\nDEF", {"ABC", "DEF"}},
        {"leading blanks and empty lines skipped", "  ABC\r\n\r\n   DEF\r\n", {"ABC", "DEF"}},
        {"trailing blanks dropped", "ABC  \r\n", {"ABC"}},
        {"a comma starts the next item", "ABC,DEF\r\nGHI\r\n", {"ABC", "DEF", "GHI"}},
        {"quotes are taken off", "\"AB C\"\r\n\"DEF\",GHI\r\n", {"AB C", "DEF", "GHI"}},
        {"an unclosed quote ends with its line", "\"ABC\r\nDEF\r\n", {"ABC", "DEF"}},
        {"Ctrl-Z ends the data",
         "ABC\r\n\x1A"
         "DEF\r\n",
         {"ABC"}},
        {"control bytes and inner quotes dropped",
         "A\tB\"C\r\nD\x07"
         "E\r\n",
         {"ABC", "DE"}},
        {"blanks next to dropped control bytes skipped and cut as every blank",
         "\x0b      L\r\n\x01\x02 B  \x01\r\n",
         {"L", "B"}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(routeFileItems(c.content), c.items) << c.what;
}

// The limit is 20 items, and the surplus is dropped from the end.
TEST(RouteFile, AtMostTwentyItemsAreRead) {
    std::string content;
    for (int i = 1; i <= 25; ++i)
        content += "W" + std::to_string(i) + "\r\n";
    auto items = routeFileItems(content);
    // Stops the test on a wrong size, since front() and back() may not be called on an empty
    // vector.
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items.front(), "W1");
    EXPECT_EQ(items.back(), "W20");
}

// Slots count from 1 and the route's count decides how many are written, whatever the later slots
// hold.
TEST(RouteFile, ContentIsPrefixAndIdentifierWithoutTrailingBlanks) {
    Route route;
    route.count = 3;
    route.waypoints[1].identPrefix = "K";
    route.waypoints[1].ident = "LAX ";
    route.waypoints[2].ident = "AB  ";
    route.waypoints[3].ident = "VOR12";
    route.waypoints[4].ident = "NOT "; // beyond the count
    EXPECT_EQ(routeFileContent(route), "KLAX\r\nAB\r\nVOR12\r\n");
}

// One slot, the line it is saved as, without CR LF, and what that line loads as.
struct SlotCase {
    const char* what;
    std::string prefix;
    std::string ident;
    std::string line;
    // Differs from ident only where a K was set aside: K and "LAX " are written as KLAX and load
    // as KLAX, with an empty prefix.
    std::string loaded; // the slot's identifier after the line is loaded
};

// Padding to 4 is left out of the line because loading puts it back. Quotes come in where a bare
// line would lose something: a comma, a leading blank, a slot of blanks, or a fifth character that
// is a blank. Both tests below use the table, and the second relies on its order, row k - 1
// belonging to slot k.
const SlotCase slotCases[] = {
    {"a plain identifier", "", "AB  ", "AB", "AB  "},
    {"five characters", "", "VOR12", "VOR12", "VOR12"},
    {"a K set aside by the lookup", "K", "LAX ", "KLAX", "KLAX"},
    {"a blank slot", "", "    ", "\"\"", "    "},
    {"five blanks", "", "     ", "\"     \"", "     "},
    {"a comma", "", "A,B ", "\"A,B\"", "A,B "},
    {"a comma at the end", "", "AB, ", "\"AB,\"", "AB, "},
    {"a leading blank", "", " AB ", "\" AB\"", " AB "},
    {"five characters ending in a blank", "", "ABCD ", "\"ABCD \"", "ABCD "},
    {"a leading and a last blank in five", "", " AB  ", "\" AB  \"", " AB  "},
};

TEST(RouteFile, EachSlotIsWrittenSoThatItLoadsBack) {
    for (const SlotCase& c : slotCases) {
        Waypoint waypoint;
        waypoint.identPrefix = c.prefix;
        waypoint.ident = c.ident;
        EXPECT_EQ(routeFileLine(waypoint), c.line) << c.what;
        // at(0) throws if the line gives no item, as a blank slot written without its quotes
        // would.
        EXPECT_EQ(loadedIdent(routeFileItems(c.line + "\r\n").at(0)), c.loaded) << c.what;
    }
}

TEST(RouteFile, ASavedRouteLoadsBackSlotForSlotAndSavesTheSameBytes) {
    Route route;
    for (const SlotCase& c : slotCases) {
        // The count is raised before it is used as the index, so the first row goes to slot 1.
        Waypoint& waypoint = route.waypoints[++route.count];
        waypoint.identPrefix = c.prefix;
        waypoint.ident = c.ident;
    }
    const std::string saved = routeFileContent(route);
    Route loaded;
    takeLoadedItems(loaded, routeFileItems(saved));
    // The loop below indexes slotCases by the loaded count, so a mismatch has to end the test
    // here.
    ASSERT_EQ(loaded.count, route.count);
    for (int k = 1; k <= loaded.count; ++k) {
        EXPECT_EQ(loaded.waypoints[k].ident, slotCases[k - 1].loaded) << slotCases[k - 1].what;
        EXPECT_EQ(loaded.waypoints[k].identPrefix, "") << slotCases[k - 1].what;
    }
    // The K has moved from the prefix into the identifier, yet the line is KLAX both times, so
    // saving again changes no byte.
    EXPECT_EQ(routeFileContent(loaded), saved);
}

} // namespace
} // namespace corvella
