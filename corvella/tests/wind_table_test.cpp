/*
 * Pins down how typed winds are turned into stored ones, how a direction is shown, and how the
 * table counts its entries. The conversions are plain functions checked value by value; the count
 * depends on the station names alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "corvella/model/wind_table.h"

namespace corvella {
namespace {

TEST(WindTable, StationsLoseTheLeadingKOnlyOfFourLetterIdentifiers) {
    // The K goes only when it is a capital and three letters follow: the digit in K1AB and the
    // space in KA B keep it.
    const std::pair<const char*, const char*> cases[] = {
        {"KABC", "ABC"},  {"KLAX", "LAX"},  {"K1AB", "K1AB"}, {"KAB", "KAB"}, {"KA B", "KA B"},
        {"kabc", "kabc"}, {"ABCK", "ABCK"}, {"LAX", "LAX"},   {"", ""},
    };
    for (auto [typed, stored] : cases)
        EXPECT_EQ(storedStation(typed), stored) << typed;
}

TEST(WindTable, DirectionsAreWholeDegreesFrom0To359) {
    // Turning into range comes before dropping the fraction: -0.5 becomes 359.5, then 359.
    // Likewise -725 + 3 x 360 = 355.
    const std::pair<float, float> cases[] = {
        {220, 220}, {45.9f, 45},  {0, 0},    {359.9f, 359}, {360, 0},
        {-5, 355},  {-0.5f, 359}, {-360, 0}, {-725, 355},
    };
    for (auto [typed, stored] : cases) {
        float held = storedDirection(typed);
        EXPECT_EQ(held, stored) << typed;
        // -0 compares equal to 0, so the sign needs its own check.
        EXPECT_FALSE(std::signbit(held)) << typed;
    }
}

TEST(WindTable, VelocitiesAreWholeKnotsWithCalmHeldAsATenth) {
    const std::pair<float, float> cases[] = {
        {0, 0.1f}, {0.9f, 0.1f}, {1, 1}, {19.7f, 19}, {199.9f, 199},
    };
    for (auto [typed, stored] : cases)
        EXPECT_EQ(storedVelocity(typed), stored) << typed;
}

TEST(WindTable, DirectionsShowAsThreeDigits) {
    const std::pair<float, const char*> cases[] = {
        {0, "000"}, {5, "005"}, {45, "045"}, {220, "220"}, {359, "359"},
    };
    for (auto [direction, shown] : cases)
        EXPECT_EQ(directionDigits(direction), shown) << direction;
}

TEST(WindTable, TheFirstFreeEntryEndsTheTable) {
    WindTable table;
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.count(), 0);
    table.entry(1).station = "LAX";
    table.entry(2).station = "SFO";
    // Entries 3 and 4 are free, so this one is not counted.
    table.entry(5).station = "SEA";
    EXPECT_FALSE(table.empty());
    EXPECT_EQ(table.count(), 2);
    for (int number = 1; number <= WindTable::capacity; ++number)
        table.entry(number).station = "X";
    EXPECT_EQ(table.count(), 20);
}

} // namespace
} // namespace corvella
