/*
 * Checks that the stations of a captured winds forecast get their positions from the planner's own
 * navigation files. Each test builds a Disk from a current directory and a drive B:, passes it
 * with the captured product to placeStations, and examines three results: the placed stations, the
 * identifiers without a place, and the files that were missing. Small hand-made files fix the
 * rules of the search; the supplied data are then compared with the table they are built from.
 */
#include "corvella/winds/station_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "forecast/tests/product_text.h"
#include "navigation_fixture.h"
#include "pc/tests/temp_folder.h"

namespace corvella {
namespace {

using pc::testing::TempFolder;
using pc::testing::writeBytes;

// A failed reading is reported with its refusal, and an empty product is returned so that no empty
// optional is dereferenced; the calling test goes on and fails on its own counts.
forecast::Product capturedStations() {
    forecast::ProductReading reading = forecast::readProduct(forecast::testing::capturedProduct());
    EXPECT_TRUE(reading.product) << reading.refusal;
    return reading.product ? *reading.product : forecast::Product{};
}

// Gives null for a station that was not placed, so callers assert before using it. The pointer
// leads into places.placed and holds only while that vector lives unchanged.
const forecast::PlacedStation* placedNamed(const StationPlaces& places, const std::string& ident) {
    for (const forecast::PlacedStation& p : places.placed)
        if (p.station.ident == ident) return &p;
    return nullptr;
}

// The navaid ABQ on drive B:, the airport BGR in the current directory, ATL only among the
// user's own points; no AIRPORTX.DAT anywhere.
TEST(StationPlaces, AreLookedUpInTheDataFilesAsWaypointsAre) {
    TempFolder here, driveB;
    // Positions are digits of degrees, minutes and tenths: 35026 is 35°02.6' and 106490 is
    // 106°49.0'.
    writeBytes(driveB / "NAVAIDS.DAT",
               testing::navaidFile({testing::navaid("ABQ", "35026", "106490", " -8", "1132")}));
    writeBytes(here / "AIRPORT1.DAT",
               testing::airportFile({testing::airport("BGR", "44484", "068492", " 15", " 192")}));
    // ATL is a complete entry here, yet the test expects it unplaced: the user's own points do not
    // serve as forecast stations.
    writeBytes(here / "YOURDATA.DAT",
               "\"ATL  \",\"33.377\",\" 84.261\",\"  6\",\"116.9\",\"    \"\r\n\x1a");
    pc::Disk disk(here.path(), driveB.path());
    WaypointLookup lookup;

    StationPlaces places = placeStations(capturedStations(), disk, lookup);
    ASSERT_EQ(places.placed.size(), 2u);
    const forecast::PlacedStation* abq = placedNamed(places, "ABQ");
    ASSERT_NE(abq, nullptr);
    // Minutes become a fraction of a degree: 35 + 2.6 / 60 is about 35.0433. Reading 35.026 as
    // decimal degrees would miss by far more than the tolerance.
    EXPECT_NEAR(abq->position.latitude, 35 + 2.6 / 60, 1e-4);
    EXPECT_NEAR(abq->position.longitudeWest, 106 + 49.0 / 60, 1e-4);
    EXPECT_EQ(abq->station.winds.size(), 7u);
    const forecast::PlacedStation* bgr = placedNamed(places, "BGR");
    ASSERT_NE(bgr, nullptr);
    EXPECT_NEAR(bgr->position.latitude, 44 + 48.4 / 60, 1e-4);
    EXPECT_NEAR(bgr->position.longitudeWest, 68 + 49.2 / 60, 1e-4);
    EXPECT_EQ(places.unplaced, (std::vector<std::string>{"ATL"}));
    // Only the absent file is named; the two that exist are not, although each lacks some of the
    // stations.
    EXPECT_EQ(places.missingFiles, (std::vector<std::string>{"AIRPORTX.DAT"}));
}

TEST(StationPlaces, WithoutDataFilesNoStationIsPlacedAndEachFileIsNamed) {
    TempFolder here, driveB;
    pc::Disk disk(here.path(), driveB.path());
    WaypointLookup lookup;
    StationPlaces places = placeStations(capturedStations(), disk, lookup);
    EXPECT_TRUE(places.placed.empty());
    // Three stations are looked up without success, but each missing file is named once, not once
    // per station.
    EXPECT_EQ(places.unplaced, (std::vector<std::string>{"ABQ", "ATL", "BGR"}));
    EXPECT_EQ(places.missingFiles,
              (std::vector<std::string>{"NAVAIDS.DAT", "AIRPORT1.DAT", "AIRPORTX.DAT"}));
}

// The latitude and west longitude of a navaid of the source table the supplied data are built
// from.
std::optional<forecast::GeoPosition> sourceTablePosition(const std::string& ident) {
    // A table that cannot be opened gives no lines and so ends in nullopt, which the caller's
    // assertion reports.
    std::ifstream table(NAVDATA_SOURCE_TABLE);
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string set, id, kind, lat, lon;
        std::getline(fields, set, ',');
        std::getline(fields, id, ',');
        // The kind is read only to step over it, so that the next two fields are the latitude and
        // longitude.
        std::getline(fields, kind, ',');
        std::getline(fields, lat, ',');
        std::getline(fields, lon, ',');
        // The set is compared as well as the identifier, since an airport may share a navaid's
        // letters. The longitude changes sign because the table counts east as positive and
        // GeoPosition counts west.
        if (set == "NAVAIDS" && id == ident)
            return forecast::GeoPosition{std::stof(lat), -std::stof(lon)};
    }
    return std::nullopt;
}

// The captured product's stations in the supplied data of drive B:, where the planner finds
// them: each at its navaid's place (the files hold tenths of a minute).
TEST(StationPlaces, TheCapturedStationsAreInTheSuppliedData) {
    TempFolder here;
    pc::Disk disk(here.path(), CORVELLA_SHARE_DIR);
    WaypointLookup lookup;
    StationPlaces places = placeStations(capturedStations(), disk, lookup);
    EXPECT_TRUE(places.missingFiles.empty());
    EXPECT_TRUE(places.unplaced.empty());
    ASSERT_EQ(places.placed.size(), 3u);
    for (const forecast::PlacedStation& placed : places.placed) {
        auto expected = sourceTablePosition(placed.station.ident);
        ASSERT_TRUE(expected) << placed.station.ident;
        // Rounding to a tenth of a minute moves a position by at most 0.05 / 60, about 0.00083
        // degrees, so 0.001 allows the rounding and little else.
        EXPECT_NEAR(placed.position.latitude, expected->latitude, 0.001) << placed.station.ident;
        EXPECT_NEAR(placed.position.longitudeWest, expected->longitudeWest, 0.001)
            << placed.station.ident;
    }
}

} // namespace
} // namespace corvella
