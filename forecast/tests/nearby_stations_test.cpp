#include "forecast/nearby_stations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace forecast {
namespace {

// A station with one level of wind (or none), placed.
PlacedStation placed(std::string ident, float latitude, float longitudeWest, float direction,
                     float speed) {
    StationForecast station{std::move(ident), 1, {{9000, false, direction, speed, std::nullopt}}};
    return {station, {latitude, longitudeWest}};
}

struct DistanceCase {
    GeoPosition a, b;
    float nm;
};

class Distances : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(Distances, AreGreatCircleMiles) {
    EXPECT_NEAR(distanceNm(GetParam().a, GetParam().b), GetParam().nm, 0.05);
    EXPECT_NEAR(distanceNm(GetParam().b, GetParam().a), GetParam().nm, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Distances,
    ::testing::Values(DistanceCase{{40, 100}, {40, 100}, 0},
                      DistanceCase{{40, 100}, {41, 100}, 60},        // a degree of latitude
                      DistanceCase{{0.5f, 80}, {0.5f, 81}, 59.998f}, // near the equator
                      DistanceCase{{60, 150}, {60, 151}, 29.9997f},  // half as far at 60 north
                      DistanceCase{{30, 90}, {31, 91}, 79.199f}));

// Three stations east of a point at 30, 60 and 200 NM (along the equator, a degree is 60 NM).
std::vector<PlacedStation> eastOfTheEquatorPoint() {
    return {placed("FAR", 0, 96.6667f, 180, 30), placed("ONE", 0, 99.5f, 90, 30),
            placed("TWO", 0, 99, 360, 30)};
}

TEST(WindNear, CombinesTheStationsWithinReachByInverseDistance) {
    auto result = windNear({0, 100}, eastOfTheEquatorPoint(), 9000);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->stations.size(), 2u);
    EXPECT_EQ(result->stations[0].ident, "ONE");
    EXPECT_NEAR(result->stations[0].distanceNm, 30, 0.05);
    EXPECT_NEAR(result->stations[0].share, 2.0 / 3, 0.001);
    EXPECT_EQ(result->stations[1].ident, "TWO");
    EXPECT_NEAR(result->stations[1].share, 1.0 / 3, 0.001);
    // Two parts 30 knots from the east, one part 30 knots from the north, as vectors.
    EXPECT_NEAR(result->wind.speed, 22.3607, 0.01);
    EXPECT_NEAR(result->wind.direction, 63.435, 0.05);
}

TEST(WindNear, TakesTheThreeNearest) {
    std::vector<PlacedStation> stations = {
        placed("AAA", 1, 100, 90, 10), placed("BBB", 0, 101.5f, 90, 10),
        placed("CCC", 0.5f, 100, 90, 10), placed("DDD", 0, 100.4f, 90, 10)};
    auto result = windNear({0, 100}, stations, 9000);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->stations.size(), 3u);
    EXPECT_EQ(result->stations[0].ident, "DDD");
    EXPECT_EQ(result->stations[1].ident, "CCC");
    EXPECT_EQ(result->stations[2].ident, "AAA");
    EXPECT_NEAR(result->wind.speed, 10, 0.001);
}

TEST(WindNear, AStationAtThePointGivesItsWindAlmostAlone) {
    std::vector<PlacedStation> stations = {placed("HERE", 40, 100, 90, 10),
                                           placed("AWAY", 41, 100, 270, 10)};
    auto result = windNear({40, 100}, stations, 9000);
    ASSERT_TRUE(result);
    EXPECT_NEAR(result->stations[0].share, 60.0 / 61, 0.001);
    EXPECT_NEAR(result->wind.direction, 90, 0.01);
}

TEST(WindNear, NothingBeyondReachOrWithoutWinds) {
    std::vector<PlacedStation> stations = {placed("FAR", 0, 102.6f, 90, 10)};
    stations.push_back({{"NIL", 1, {}}, {0, 100}});
    EXPECT_FALSE(windNear({0, 100}, stations, 9000));
    EXPECT_FALSE(windNear({0, 100}, {}, 9000));
}

TEST(WindForWaypoint, TakesTheStationOfItsOwnIdentifierFirst) {
    Product product;
    product.stations = {{"ABQ", 8, {{9000, false, 230, 40, -5.0f}}}, {"NIL", 9, {}}};
    // The station's own wind even where it is not placed and others are nearer.
    std::vector<PlacedStation> stations = {placed("XYZ", 35, 106, 90, 10)};
    auto own = windForWaypoint("ABQ ", GeoPosition{35, 106}, product, stations, 9000);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->wind.direction, 230);
    ASSERT_EQ(own->stations.size(), 1u);
    EXPECT_EQ(own->stations[0].ident, "ABQ");
    EXPECT_EQ(own->stations[0].share, 1);
    EXPECT_TRUE(own->ownStation);

    // A station of the name without winds, or none of the name: the stations near.
    auto near = windForWaypoint("NIL ", GeoPosition{35, 106}, product, stations, 9000);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->stations[0].ident, "XYZ");
    EXPECT_FALSE(near->ownStation);
    EXPECT_TRUE(windForWaypoint("QQQ", GeoPosition{35, 106.5f}, product, stations, 9000));
    // Neither its own station nor a position.
    EXPECT_FALSE(windForWaypoint("QQQ", std::nullopt, product, stations, 9000));
}

} // namespace
} // namespace forecast
