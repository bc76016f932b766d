/*
 * Checks how a forecast turns into wind table entries: each case gives a route, an altitude, the
 * stations placed on the map and the table already present, and the resulting entries must equal
 * the expected ones. The routes, stations and product are fictional and built in memory, so no
 * file or screen takes part. Station names become positions through stationPlaces, both for the
 * waypoints and for the placed stations, so a waypoint built by station() stands exactly on its
 * station. Two further tests cover a route that fills the table to its last entry and the test
 * that tells typed entries from filled ones.
 */
#include "corvella/winds/forecast_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvella/model/waypoint.h"
#include "forecast_fixture.h"

namespace corvella {
namespace {

using testing::northboundProduct;
using testing::placedStations;
using testing::productOf;
using testing::stationPlaces;

// A waypoint as the route holds it, standing where the station of that name stands.
RoutePoint at(const std::string& ident, forecast::GeoPosition position) {
    // Pads short names with blanks to four characters, "AAA" to "AAA ", but leaves a longer one
    // whole: "AAAAA" must stay five characters for the case of an identifier that can match no
    // entry.
    return {(ident + "    ").substr(0, std::max<std::size_t>(4, ident.size())), position};
}
// A name absent from stationPlaces throws std::out_of_range here.
RoutePoint station(const std::string& ident) {
    return at(ident, stationPlaces.at(ident));
}

// The final true marks the entry as the forecast's own. An entry written without it, such as
// {"BBB", 200, 60}, counts as typed and keeps the whole table from being refilled.
WindEntry filled(const char* station, float direction, float velocity) {
    return {station, direction, velocity, true};
}

struct FillCase {
    const char* what;
    std::vector<RoutePoint> route;
    // In feet. The product has levels at 3,000, 6,000, 9,000 and 12,000, so 7,500 lies halfway
    // between two of them.
    float altitude;
    // An empty list still leaves a waypoint the station of its own name: ALB at 3,000 ft gets
    // 020/15 straight from the product with nothing placed.
    std::vector<std::string> placed; // the stations the data files know
    std::vector<WindEntry> present;
    // In route order and without gaps: a waypoint that gets no wind, as FAR between AAA and BBB,
    // leaves no empty entry behind.
    std::vector<WindEntry> expected;
};

// WWW is left out: it stands on the same spot as EEE with a different wind. The case that needs it
// names it.
const std::vector<std::string> everyStation = {"AAA", "BBB", "CCC", "DDD", "EEE", "ALB"};
// On the meridian of the stations, 30 NM north of AAA: as far from AAA as from EEE or WWW.
const forecast::GeoPosition halfwayNorth{40.5f, 100};

// Winds combine as vectors, not as separate directions and speeds. BBB at 7,500 ft lies between
// 360/10 and 040/10: direction 020, speed 10 cos 20 = 9.4, stored as 9. XYZ between 270/30 and
// 360/30 gets 315 at 30 cos 45 = 21.2, stored as 21. A calm is expected as 000 with 0.1 knots, not
// 0.
const FillCase fillCases[] = {
    {"the own station's wind at a forecast level",
     {station("AAA"), station("BBB")},
     9000,
     everyStation,
     {},
     {filled("AAA", 270, 30), filled("BBB", 40, 10)}},
    {"between two levels as a vector, rounded to whole degrees and knots",
     {station("AAA"), station("BBB")},
     7500,
     everyStation,
     {},
     {filled("AAA", 270, 25), filled("BBB", 20, 9)}},
    {"two thirds of the way up: 26.7 knots and 26.9 degrees round up",
     {station("AAA"), station("BBB")},
     8000,
     everyStation,
     {},
     {filled("AAA", 270, 27), filled("BBB", 27, 9)}},
    {"light and variable is a calm 000 at 0 knots; beside a wind it counts as none",
     {station("DDD"), station("CCC")},
     7500,
     everyStation,
     {},
     {filled("DDD", 0, 0.1f), filled("CCC", 180, 5)}},
    {"a wind from 360 is stored as a typed 360 is, 000",
     {station("EEE")},
     9000,
     everyStation,
     {},
     {filled("EEE", 0, 30)}},
    {"below the lowest level the lowest, above the highest the highest",
     {station("AAA"), station("BBB")},
     1000,
     everyStation,
     {},
     {filled("AAA", 270, 15), filled("BBB", 350, 5)}},
    {"above the highest level the highest",
     {station("AAA")},
     20000,
     everyStation,
     {},
     {filled("AAA", 270, 40)}},
    {"an airport whose K the lookup set aside takes the station of its three letters",
     {at("ALB", {42.7f, 73.8f})},
     3000,
     {},
     {},
     {filled("ALB", 20, 15)}},
    {"a waypoint without a station of its own takes the vector mean of those near it",
     {station("AAA"), at("XYZ", halfwayNorth), station("EEE")},
     9000,
     {"AAA", "EEE"},
     {},
     {filled("AAA", 270, 30), filled("XYZ", 315, 21), filled("EEE", 0, 30)}},
    {"winds near it that cancel leave a calm wind",
     {at("XYZ", halfwayNorth)},
     9000,
     {"AAA", "WWW"},
     {},
     {filled("XYZ", 0, 0.1f)}},
    {"no station within reach and no station of its name: no entry",
     {station("AAA"), at("FAR", {32, 84}), station("BBB")},
     9000,
     everyStation,
     {},
     {filled("AAA", 270, 30), filled("BBB", 40, 10)}},
    {"an identifier of five characters can match no entry: none is made",
     {at("AAAAA", stationPlaces.at("AAA")), station("BBB")},
     9000,
     everyStation,
     {},
     {filled("BBB", 40, 10)}},
    {"a waypoint flown twice has one entry",
     {station("AAA"), station("BBB"), station("AAA")},
     9000,
     everyStation,
     {},
     {filled("AAA", 270, 30), filled("BBB", 40, 10)}},
    {"the entries filled for an earlier route give way",
     {station("BBB")},
     9000,
     everyStation,
     {filled("AAA", 100, 50), filled("CCC", 200, 60)},
     {filled("BBB", 40, 10)}},
    {"one typed entry keeps the whole table, filled entries and all",
     {station("AAA"), station("BBB")},
     9000,
     everyStation,
     {filled("AAA", 100, 50), {"BBB", 200, 60}},
     {filled("AAA", 100, 50), {"BBB", 200, 60}}},
    {"a table typed by hand stays as it is",
     {station("AAA")},
     9000,
     everyStation,
     {{"LAX", 220, 19}},
     {{"LAX", 220, 19}}},
};

TEST(ForecastFill, FillsOneEntryPerWaypointAndNeverReplacesWhatThePilotTyped) {
    const forecast::Product product = productOf(northboundProduct);
    for (const FillCase& c : fillCases) {
        SCOPED_TRACE(c.what);
        WindTable present;
        for (std::size_t i = 0; i < c.present.size(); ++i)
            present.entries[i] = c.present[i];
        // The table present goes in as an argument and the result comes back as a new one, so each
        // case starts from its own input.
        WindTable table = filledWindTable(c.route, product, placedStations(product, c.placed),
                                          c.altitude, present);
        // Copying just the counted entries lets one comparison catch a wrong number of entries as
        // well as a wrong wind.
        std::vector<WindEntry> entries(table.entries.begin(),
                                       table.entries.begin() + table.count());
        EXPECT_EQ(entries, c.expected);
        // Entries past the count must be blank. When the two entries of an earlier route give way
        // to BBB alone, a leftover CCC would show here.
        for (int number = table.count() + 1; number <= WindTable::capacity; ++number)
            EXPECT_EQ(table.entry(number), WindEntry{});
    }
}

// The names A0 to A19 differ, so none is dropped as a repeat, and none is a station of the
// product. All stand at AAA's position and take its wind.
TEST(ForecastFill, ARouteOfTwentyStationsFillsEveryEntry) {
    const forecast::Product product = productOf(northboundProduct);
    std::vector<RoutePoint> route;
    for (int k = 0; k < Route::maxWaypoints; ++k)
        route.push_back(at("A" + std::to_string(k), {40, 100}));
    WindTable table =
        filledWindTable(route, product, placedStations(product, {"AAA"}), 9000, WindTable{});
    // Stops the test if the table is not full, before the first and last entries are compared.
    ASSERT_EQ(table.count(), WindTable::capacity);
    EXPECT_EQ(table.entry(1), filled("A0", 270, 30));
    EXPECT_EQ(table.entry(20), filled("A19", 270, 30));
}

// Goes from an empty table to one filled entry and then a typed one beside it: a single typed
// entry is enough to change the answer.
TEST(ForecastFill, AnEntryIsTypedUnlessTheForecastFilledIt) {
    WindTable table;
    EXPECT_FALSE(holdsTypedEntry(table));
    table.entry(1) = filled("AAA", 270, 30);
    EXPECT_FALSE(holdsTypedEntry(table));
    table.entry(2) = {"BBB", 40, 10};
    EXPECT_TRUE(holdsTypedEntry(table));
}

} // namespace
} // namespace corvella
