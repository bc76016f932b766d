/*
 * Tests how the fixes of a route get their winds: matchStation looks an identifier up in the wind
 * table, and fillFixWinds supplies the fixes still empty from those that have a wind, weighted by
 * leg length.
 */
#include <gtest/gtest.h>

#include "corvella/winds/fix_winds.h"

namespace corvella {

// GoogleTest finds this printer by argument-dependent lookup, so it must stay outside the unnamed
// namespace; failures then read like 270/20.
inline void PrintTo(const Wind& wind, std::ostream* out) {
    *out << wind.direction << '/' << wind.speed;
}

namespace {

// Trailing blanks do not count, but case and length do: neither AB nor ABCDE matches ABC. The
// search ends at the first free entry.
TEST(FixWinds, StationsMatchTheStoredIdentifierExactly) {
    WindTable table;
    table.entry(1) = {"ABC", 5, 10};
    table.entry(2) = {"LAX", 220, 19};
    table.entry(3) = {"LAX ", 100, 5};
    table.entry(4) = {"lax", 30, 7};
    table.entry(6) = {"SEA", 270, 30}; // after the free entry 5: never found
    const std::pair<const char*, std::optional<Wind>> cases[] = {
        {"LAX ", Wind{220, 19}}, // the first equal entry wins
        {"ABC ", Wind{5, 10}},   {"lax ", Wind{30, 7}},  {"Lax ", std::nullopt},
        {"SEA ", std::nullopt},  {"AB  ", std::nullopt}, {"ABCDE", std::nullopt},
    };
    for (const auto& [ident, wind] : cases)
        EXPECT_EQ(matchStation(table, ident), wind) << '"' << ident << '"';
    EXPECT_EQ(matchStation(WindTable{}, "LAX "), std::nullopt);
}

TEST(FixWinds, EveryFixGetsAWind) {
    struct Case {
        const char* name;
        std::vector<Wind> fixes;
        std::vector<float> legs;
        std::vector<Wind> filled;
    };
    // Each leg joins two neighbouring fixes, so there is one leg fewer than fixes. From 350/20 to
    // 10/30 with legs 40 and 60, the share is 40/100: 8 of the 20 degrees across north and 4 of
    // the 10 knots, giving 358/24. Filled fixes serve as the start for the next: 0/10 gives 30/20,
    // then half of the remaining way to 90/40 gives 60/30.
    const Case cases[] = {
        {"one wind at the first fix only",
         {{270, 20}, {}, {}, {}},
         {10, 20, 30},
         {{270, 20}, {270, 20}, {270, 20}, {270, 20}}},
        {"one wind at the last fix only",
         {{}, {}, {90, 10}},
         {5, 5},
         {{90, 10}, {90, 10}, {90, 10}}},
        {"one wind in the middle", {{}, {45, 15}, {}}, {5, 5}, {{45, 15}, {45, 15}, {45, 15}}},
        {"interpolated by distance across north",
         {{350, 20}, {}, {10, 30}},
         {40, 60},
         {{350, 20}, {358, 24}, {10, 30}}},
        {"interpolated values rounded",
         {{350, 20}, {}, {10, 30}},
         {10, 20},
         {{350, 20}, {357, 23}, {10, 30}}},
        {"two fixes in a row, the second from the first",
         {{0, 10}, {}, {}, {90, 40}},
         {10, 10, 10},
         {{0, 10}, {30, 20}, {60, 30}, {90, 40}}},
        {"a calm at the first fix only",
         {{200, 0.1f}, {}, {}},
         {10, 10},
         {{200, 0.1f}, {200, 0}, {200, 0.1f}}},
        {"legs of no length take the earlier wind",
         {{90, 10}, {}, {}, {270, 30}},
         {0, 0, 0},
         {{90, 10}, {90, 10}, {90, 10}, {270, 30}}},
        {"a first leg of no length",
         {{90, 10}, {}, {180, 20}},
         {0, 10},
         {{90, 10}, {90, 10}, {180, 20}}},
        {"a second leg of no length",
         {{90, 10}, {}, {180, 20}},
         {10, 0},
         {{90, 10}, {180, 20}, {180, 20}}},
    };
    for (const Case& c : cases) {
        // A copy is needed because fillFixWinds works in place and the cases are const.
        std::vector<Wind> fixes = c.fixes;
        fillFixWinds(fixes, c.legs);
        EXPECT_EQ(fixes, c.filled) << c.name;
    }
}

} // namespace
} // namespace corvella
