/*
 * Pins down how windAt finds a wind at an altitude from a station's levels, and how combineWinds
 * weighs several winds into one. The first tests build small stations by hand, so each expected
 * figure can be worked out on paper. The CapturedStations tests run a whole captured text through
 * readProduct first, and so depend on the reader as well. Between them they fix the rules for
 * vectors, light and variable levels, missing temperatures and altitudes outside the levels.
 */
#include "forecast/altitude_wind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "forecast/tests/product_text.h"

namespace forecast {
namespace {

// The identifier and line number are fillers: these tests look only at the winds. The levels are
// given in ascending order throughout.
StationForecast stationOf(std::vector<LevelWind> winds) {
    return {"TST", 1, std::move(winds)};
}

// A wind that is not light and variable; without a fourth argument the level has no temperature.
LevelWind wind(float level, float direction, float speed,
               std::optional<float> temperature = std::nullopt) {
    return {level, false, direction, speed, temperature};
}

// The angle between two directions, 0 to 180 degrees: 359.99 and 0 are 0.01 apart.
float degreesApart(float a, float b) {
    // fmod keeps the sign of a - b, hence the fabs. For 0 and 359.99 this gives 359.99, which the
    // next line turns into 0.01.
    float d = std::fabs(std::fmod(a - b, 360.0f));
    return d > 180 ? 360 - d : d;
}

struct AltitudeCase {
    const char* what;
    std::vector<LevelWind> levels;
    float altitude;
    float direction;
    float speed;
    LevelReach reach;
};

// The value-parameterized cases register as Cases/Interpolation, so the plain TESTs named
// Interpolation below form a separate suite.
class Interpolation : public ::testing::TestWithParam<AltitudeCase> {};

TEST_P(Interpolation, GivesTheWindAsAVector) {
    const AltitudeCase& c = GetParam();
    auto result = windAt(stationOf(c.levels), c.altitude);
    ASSERT_TRUE(result) << c.what;
    EXPECT_FALSE(result->wind.lightAndVariable) << c.what;
    // Compares the angle between the directions with 0, since a result of 359.99 is right where 0
    // is expected.
    EXPECT_NEAR(degreesApart(result->wind.direction, c.direction), 0, 0.01) << c.what;
    EXPECT_NEAR(result->wind.speed, c.speed, 0.01) << c.what;
    EXPECT_EQ(result->reach, c.reach) << c.what;
}

// The quarter-way case, traced: 340 and 020 at 30 knots both have a north part of 28.19, with east
// parts of -10.26 and 10.26. At 9,750 ft the weights are 3/4 and 1/4, so the east part is -5.13,
// which makes 28.65 knots from 349.69. Outside the levels the nearest level's wind is expected
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, Interpolation,
    ::testing::Values(
        AltitudeCase{"halfway, one direction",
                     {wind(6000, 270, 20), wind(9000, 270, 40)},
                     7500,
                     270,
                     30,
                     LevelReach::between},
        AltitudeCase{"a third of the way",
                     {wind(6000, 270, 20), wind(9000, 270, 50)},
                     7000,
                     270,
                     30,
                     LevelReach::between},
        // Components, not direction and speed: east 20 and south 20 halfway are 14.1 knots
        // from the south-east, not 20 knots from 135.
        AltitudeCase{"a quarter turn",
                     {wind(6000, 90, 20), wind(9000, 180, 20)},
                     7500,
                     135,
                     14.142,
                     LevelReach::between},
        // Turning through north the short way: from 350 to 010 passes 360, not 180.
        AltitudeCase{"through north",
                     {wind(9000, 350, 20), wind(12000, 10, 20)},
                     10500,
                     0,
                     19.696,
                     LevelReach::between},
        AltitudeCase{"through north, a quarter of the way",
                     {wind(9000, 340, 30), wind(12000, 20, 30)},
                     9750,
                     349.686,
                     28.654,
                     LevelReach::between},
        AltitudeCase{"at a level",
                     {wind(6000, 90, 20), wind(9000, 180, 20)},
                     9000,
                     180,
                     20,
                     LevelReach::atLevel},
        AltitudeCase{"below the lowest level",
                     {wind(9000, 230, 10), wind(12000, 250, 30)},
                     2000,
                     230,
                     10,
                     LevelReach::belowLowest},
        AltitudeCase{"above the highest level",
                     {wind(9000, 230, 10), wind(12000, 250, 30)},
                     45000,
                     250,
                     30,
                     LevelReach::aboveHighest},
        AltitudeCase{
            "a single level", {wind(24000, 280, 61)}, 5000, 280, 61, LevelReach::belowLowest}));

// The interpolation between levels that are not neighbours in the FT line: a level left out
// (blank or bad) is passed over.
TEST(Interpolation, PassesOverALevelTheStationLacks) {
    // 8,000 ft is a third of the way from 6,000 to 12,000: 10 + 30/3 = 20 knots.
    auto result = windAt(stationOf({wind(6000, 90, 10), wind(12000, 90, 40)}), 8000);
    ASSERT_TRUE(result);
    EXPECT_NEAR(result->wind.speed, 20, 0.001);
    EXPECT_EQ(result->lowerLevel, 6000);
    EXPECT_EQ(result->upperLevel, 12000);
}

TEST(Interpolation, OppositeWindsHalfwayCancel) {
    // A calm that comes from cancelling is not light and variable: that flag needs both levels to
    // carry it. The direction is left unchecked, as a vector of no length has none.
    auto result = windAt(stationOf({wind(6000, 90, 20), wind(9000, 270, 20)}), 7500);
    ASSERT_TRUE(result);
    EXPECT_NEAR(result->wind.speed, 0, 0.001);
    EXPECT_FALSE(result->wind.lightAndVariable);
}

TEST(Interpolation, NothingWithoutLevelsOrForAnAltitudeThatIsNoNumber) {
    // The second check needs its own case because a NaN compares false with every level, both as
    // below and as above it.
    EXPECT_FALSE(windAt(stationOf({}), 5000));
    EXPECT_FALSE(windAt(stationOf({wind(6000, 90, 20)}), std::numeric_limits<float>::quiet_NaN()));
}

// On the captured product: light and variable levels, temperatures and the 100-knot levels.
class CapturedStations : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
    // reading_.product without checking it.
    void SetUp() override {
        reading_ = readProduct(testing::capturedProduct());
        ASSERT_TRUE(reading_.product) << reading_.refusal;
    }
    // Dereferences the station without a check: ident must be one of the captured product's
    // stations, since station() gives a null pointer for others.
    std::optional<AltitudeWind> at(const char* ident, float altitude) const {
        return windAt(*reading_.product->station(ident), altitude);
    }
    ProductReading reading_;
};

TEST_F(CapturedStations, TwoLightAndVariableLevelsGiveLightAndVariable) {
    auto atl = at("ATL", 4500);
    ASSERT_TRUE(atl);
    EXPECT_TRUE(atl->wind.lightAndVariable);
    EXPECT_EQ(atl->wind.speed, 0);
    // 3,000 ft gives no temperature: none between it and 6,000 ft.
    EXPECT_FALSE(atl->wind.temperature);
}

TEST_F(CapturedStations, ALightLevelCountsAsNoWindBesideAnother) {
    // ATL: light and variable at 6,000 ft, 040 at 7 knots at 9,000 ft.
    auto atl = at("ATL", 7500);
    ASSERT_TRUE(atl);
    EXPECT_FALSE(atl->wind.lightAndVariable);
    // The light level adds no components, so the direction stays that of the 9,000 ft wind while
    // the speed halves, 7 to 3.5. The temperatures, 16 and 11, still average to 13.5.
    EXPECT_NEAR(atl->wind.direction, 40, 0.01);
    EXPECT_NEAR(atl->wind.speed, 3.5, 0.001);
    ASSERT_TRUE(atl->wind.temperature);
    EXPECT_NEAR(*atl->wind.temperature, 13.5, 0.001);
}

TEST_F(CapturedStations, BelowAHighStationsLowestLevelItsLowestIsTaken) {
    // ABQ has no wind below 9,000 ft: at 5,500 ft its 9,000 ft wind, but not its temperature.
    auto abq = at("ABQ", 5500);
    ASSERT_TRUE(abq);
    EXPECT_EQ(abq->reach, LevelReach::belowLowest);
    EXPECT_EQ(abq->lowerLevel, 9000);
    // The light and variable flag of the borrowed level is carried down with its wind.
    EXPECT_TRUE(abq->wind.lightAndVariable);
    EXPECT_FALSE(abq->wind.temperature);
}

TEST_F(CapturedStations, AtALevelItsTemperatureAndAboveTheHighestNone) {
    auto bgr = at("BGR", 34000);
    ASSERT_TRUE(bgr);
    // Exact comparisons: at a level the figures must come back as read, without rounding from a
    // trip through components.
    EXPECT_EQ(bgr->wind.direction, 280);
    EXPECT_EQ(bgr->wind.speed, 111);
    EXPECT_EQ(bgr->wind.temperature, -46.0f);
    auto high = at("BGR", 41000);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->reach, LevelReach::aboveHighest);
    EXPECT_EQ(high->wind.speed, 107);
    // The highest level's wind is carried upward, but its temperature of -57 is not.
    EXPECT_FALSE(high->wind.temperature);
}

TEST(Combination, WeightsComponentsAndTemperatures) {
    Wind west{false, 270, 30, 10.0f}, south{false, 180, 30, std::nullopt};
    Wind combined = combineWinds({{west, 2}, {south, 1}});
    // East -20, north -10: 26.6 degrees south of west, 22.36 knots.
    EXPECT_NEAR(combined.direction, 243.435, 0.01);
    EXPECT_NEAR(combined.speed, 22.3607, 0.001);
    ASSERT_TRUE(combined.temperature);
    // south has no temperature, so its weight must not pull the mean down: the result is 10, not
    // 20/3.
    EXPECT_EQ(*combined.temperature, 10);
    Wind light{true, 0, 0, std::nullopt};
    // The combination is light and variable only when both of its winds are; one real wind beside
    // a light one clears the flag.
    EXPECT_TRUE(combineWinds({{light, 1}, {light, 3}}).lightAndVariable);
    EXPECT_FALSE(combineWinds({{light, 1}, {west, 1}}).lightAndVariable);
}

} // namespace
} // namespace forecast
