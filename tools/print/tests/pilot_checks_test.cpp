/*
 * Holds the pilot checks to known figures: fuel against the day and night reserves, a cruising
 * altitude against the magnetic course, and the length of a leg against a limit. The fuel and
 * altitude checks run from tables, one test per row, with the expected result in the row itself.
 * The rows sit on and beside the borders, where a wrong comparison would show. A row's name
 * becomes part of the test's name, so it must be unique in its table and hold only letters, digits
 * or underscores.
 */
#include "pilot_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace print {
namespace {

// Reserves are the burn per hour times 0.5 and 0.75: 8.4 gives 4.2 and 6.3, and 50 gives 25 and
// 37.5. The result is in the unit of the burn, so the same function serves gallons and pounds.
TEST(FuelReserves, HalfAndThreeQuartersOfAnHourAtTheCruiseBurn) {
    FuelReserves gallons = reservesAt(8.4f);
    EXPECT_FLOAT_EQ(gallons.day, 4.2f);
    EXPECT_FLOAT_EQ(gallons.night, 6.3f);
    FuelReserves pounds = reservesAt(50);
    EXPECT_FLOAT_EQ(pounds.day, 25);
    EXPECT_FLOAT_EQ(pounds.night, 37.5f);
}

struct FuelCase {
    const char* name;
    // Empty when the print-out gave no figure, which must come out as unknown and not be taken for
    // zero.
    std::optional<float> onBoard;
    FuelState state;
};

class FuelOnBoard : public ::testing::TestWithParam<FuelCase> {};

TEST_P(FuelOnBoard, AgainstBothReserves) {
    // 8.4 gallons an hour: 4.2 for the day reserve, 6.3 for the night.
    EXPECT_EQ(fuelStateAt(GetParam().onBoard, reservesAt(8.4f)), GetParam().state);
}

// Fuel equal to a reserve meets it: 6.3 is enough, while 4.2 meets the day reserve but not the
// night one. Zero is still belowDayReserve; exhausted begins below zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, FuelOnBoard,
    ::testing::Values(FuelCase{"plenty", 36.8f, FuelState::enough},
                      FuelCase{"exactlyTheNightReserve", 6.3f, FuelState::enough},
                      FuelCase{"shortOfTheNightReserve", 6.2f, FuelState::belowNightReserve},
                      FuelCase{"exactlyTheDayReserve", 4.2f, FuelState::belowNightReserve},
                      FuelCase{"shortOfBoth", 4.1f, FuelState::belowDayReserve},
                      FuelCase{"dryOnArrival", 0.0f, FuelState::belowDayReserve},
                      FuelCase{"belowZero", -0.1f, FuelState::exhausted},
                      FuelCase{"farBelowZero", -115.7f, FuelState::exhausted},
                      FuelCase{"notPrinted", std::nullopt, FuelState::unknown}),
    [](const auto& info) { return std::string(info.param.name); });

// The altitudes below and above are compared only when fits is false, so the zeros in the fitting
// rows are mere fillers.
struct AltitudeCase {
    const char* name;
    float altitude;
    int course;
    bool fits;
    bool odd;
    float below;
    float above;
};

class CruisingAltitude : public ::testing::TestWithParam<AltitudeCase> {};

// Courses 0 to 179 take odd thousands plus 500, and 180 to 360 even thousands plus 500. Otherwise
// the nearest fitting altitudes on both sides are given: 6500 on course 91 lies between 5500 and
// 7500.
TEST_P(CruisingAltitude, ByMagneticCourse) {
    const AltitudeCase& c = GetParam();
    CruisingAltitudeCheck check = checkCruisingAltitude(c.altitude, c.course);
    EXPECT_EQ(check.fits, c.fits);
    EXPECT_EQ(check.oddThousands, c.odd);
    if (!c.fits) {
        EXPECT_EQ(check.below, c.below);
        EXPECT_EQ(check.above, c.above);
    }
}

// Zero counts as an even thousand, so 500 is the neighbour below 1500 on course 270. Eastbound the
// lowest is 1500, so for 400 the altitude below is 0, meaning there is none.
INSTANTIATE_TEST_SUITE_P(
    Cases, CruisingAltitude,
    ::testing::Values(AltitudeCase{"oddEastbound", 5500, 30, true, true, 0, 0},
                      AltitudeCase{"oddNorth", 3500, 0, true, true, 0, 0},
                      AltitudeCase{"oddAt179", 11500, 179, true, true, 0, 0},
                      AltitudeCase{"evenWestbound", 6500, 264, true, false, 0, 0},
                      AltitudeCase{"evenAt180", 4500, 180, true, false, 0, 0},
                      AltitudeCase{"evenAt359", 8500, 359, true, false, 0, 0},
                      // 360 is printed for 359.5 and more: still the western half.
                      AltitudeCase{"evenAtPrinted360", 2500, 360, true, false, 0, 0},
                      AltitudeCase{"evenEastbound", 6500, 91, false, true, 5500, 7500},
                      AltitudeCase{"oddWestbound", 3500, 313, false, false, 2500, 4500},
                      AltitudeCase{"oddAtPrinted360", 9500, 360, false, false, 8500, 10500},
                      AltitudeCase{"wholeThousandsEast", 5000, 45, false, true, 3500, 5500},
                      AltitudeCase{"wholeThousandsWest", 5000, 200, false, false, 4500, 6500},
                      AltitudeCase{"lowWestbound", 1500, 270, false, false, 500, 2500},
                      AltitudeCase{"tooLowForAnyEast", 400, 10, false, true, 0, 1500}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit itself is not yet a long leg: 100 is refused and 101 accepted.
TEST(LongLegs, OverOneHundredMiles) {
    EXPECT_FALSE(isLongLeg(99));
    EXPECT_FALSE(isLongLeg(100));
    EXPECT_TRUE(isLongLeg(101));
    EXPECT_TRUE(isLongLeg(2347));
}

} // namespace
} // namespace print
