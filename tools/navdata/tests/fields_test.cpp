/*
 * Checks the functions that turn single values into the fixed-width text of a navigation record,
 * and the strict number parsers. Most tests run a table of inputs against the exact text expected,
 * blanks included, since a field one character too long or short would shift whatever follows it
 * in the record. Input that has no faithful form must throw Refusal instead of being cut or
 * rounded to fit. The VHF frequencies are also run through in full and read back, to show that no
 * two can be confused.
 */
#include "fields.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "formats/navigation_files.h"

namespace navdata {
namespace {

TEST(Fields, BucketsOfFirstCharacters) {
    // Digits take buckets 1 to 10 and letters 11 to 36, without regard to case. The pairs are
    // mostly the ends of each range.
    const std::pair<char, int> buckets[] = {{'0', 1},  {'9', 10}, {'A', 11}, {'K', 21},
                                            {'Z', 36}, {'a', 11}, {'z', 36}};
    for (auto [c, b] : buckets)
        EXPECT_EQ(formats::bucketOf(c), b) << c;
    // Most of these are the direct ASCII neighbours of the valid ranges, such as / and : around
    // the digits or @ and [ around the capitals, where a bound wrong by one would show.
    for (char c : {' ', '.', '-', '@', '[', '`', '{', '/', ':'})
        EXPECT_FALSE(formats::bucketOf(c)) << c;
}

TEST(Fields, PositionsRoundToTheTenthOfAMinute) {
    // Two digits of degrees are followed by three of tenths of a minute: 0.74727778 * 60 = 44.84,
    // so 42.74727778 becomes 42 and 448. Rounding has to carry, or 41.9995 would come out as 41
    // degrees 60.0 minutes.
    const std::pair<double, const char*> latitudes[] = {
        {42.74727778, "42448"},                        // 44.84' rounds down
        {41.9995, "42000"},                            // 59.97' carries into the next degree
        {41.999, "41599"},                             // 59.94'
        {39.91202778, "39547"},                        // 54.72'
        {0.0, "00000"},         {0.00083334, "00001"}, // 0.05' rounds up
    };
    for (auto [deg, text] : latitudes)
        EXPECT_EQ(latitudeField(deg), text) << deg;
    // Longitudes are west and stored without their sign, with three digits of degrees: -7.5 is 7
    // degrees 30.0 minutes, hence 007300.
    const std::pair<double, const char*> longitudes[] = {{-73.80319444, "073482"},
                                                         {-73.9995, "074000"},
                                                         {-7.5, "007300"},
                                                         {-180.0, "180000"},
                                                         {0.0, "000000"}};
    for (auto [deg, text] : longitudes)
        EXPECT_EQ(longitudeField(deg), text) << deg;
}

// The fields have no room for a hemisphere, so a southern or eastern position would read as its
// mirror image. Zero itself is accepted, as the test above shows.
TEST(Fields, RefusePositionsOutsideNorthAndWest) {
    EXPECT_THROW(latitudeField(-0.01), Refusal);
    EXPECT_THROW(latitudeField(90.5), Refusal);
    EXPECT_THROW(longitudeField(0.01), Refusal);
    EXPECT_THROW(longitudeField(-180.01), Refusal);
}

TEST(Fields, KRuleForAirportIdentifiers) {
    // The K goes only when three capital letters follow it. K1XY and KB9S contain a digit, KAB is
    // too short and kbos is in small letters, so they keep theirs.
    const std::pair<const char*, const char*> idents[] = {
        {"KBOS", "BOS "}, {"K1XY", "K1XY"}, {"KAB", "KAB "}, {"KB9S", "KB9S"}, {"PANC", "PANC"},
        {"0B5", "0B5 "},  {"MA52", "MA52"}, {"K", "K   "},   {"kbos", "kbos"}};
    for (auto [published, stored] : idents)
        EXPECT_EQ(airportIdentField(published), stored) << published;
    // Five characters are refused even with a leading K: KBOSX is not shortened to make it fit.
    for (const char* tooLong : {"KBOSX", "US0086", "ABCDE"})
        EXPECT_THROW(airportIdentField(tooLong), Refusal);
}

TEST(Fields, IdentifiersMustFitAndHaveABucket) {
    EXPECT_EQ(navaidIdentField("ALB"), "ALB");
    EXPECT_EQ(navaidIdentField("LQ"), "LQ ");
    // ALBY is too long for the three characters of a navaid. A B would fit but contains a blank,
    // and -AB starts with a character that has no bucket.
    for (const char* bad : {"ALBY", "", "A B", "-AB", "US-0086"})
        EXPECT_THROW(navaidIdentField(bad), Refusal) << bad;
    // US-0 has the right length and a valid first letter, so it is the hyphen that gets it
    // refused.
    for (const char* bad : {"", "A B", ".AB", "US-0"})
        EXPECT_THROW(airportIdentField(bad), Refusal) << bad;
}

TEST(Fields, VariationInThreeCharacters) {
    const std::pair<int, const char*> variations[] = {{15, " 15"}, {-14, "-14"}, {0, "  0"},
                                                      {5, "  5"},  {-5, " -5"},  {-99, "-99"}};
    for (auto [v, text] : variations)
        EXPECT_EQ(variationField(v), text) << v;
    // The sign takes one of the three characters, so the negative side ends at -99.
    EXPECT_THROW(variationField(-100), Refusal);
    EXPECT_THROW(variationField(1000), Refusal);
}

TEST(Fields, ElevationInFourCharacters) {
    const std::pair<int, const char*> elevations[] = {
        {285, " 285"}, {20, "  20"}, {0, "   0"}, {9999, "9999"}, {-115, "-115"}, {-999, "-999"}};
    for (auto [feet, text] : elevations)
        EXPECT_EQ(elevationField(feet), text) << feet;
    // The limits are again uneven because of the sign: four digits upwards, three downwards.
    EXPECT_THROW(elevationField(10000), Refusal);
    EXPECT_THROW(elevationField(-1000), Refusal);
}

TEST(Fields, FrequencyEncodings) {
    // A VHF field drops the leading 1. In steps of 100 kHz the point is kept, 115.30 giving 15.3;
    // a 50 kHz step would then need five characters, so the point goes too and 117.95 gives 1795.
    // NDBs are whole kHz, padded on the right.
    struct Case {
        const char *kind, *frequency, *field;
    } cases[] = {{"VORTAC", "115.30", "15.3"}, {"VOR-DME", "108.00", "08.0"},
                 {"VOR", "117.95", "1795"},    {"VOR-DME", "108.85", "0885"},
                 {"VOR", "112.7", "12.7"},     {"NDB", "338", "338 "},
                 {"NDB", "1730", "1730"},      {"LOM", "221", "221 "}};
    for (const Case& c : cases)
        EXPECT_EQ(frequencyField(c.kind, c.frequency), c.field) << c.frequency;
    // 115.33 is off the 50 kHz steps, 120.00 and 99.95 are outside the band, and 11530 lacks its
    // point.
    const std::pair<const char*, const char*> refused[] = {
        {"VOR", "115.33"}, {"VOR", "120.00"}, {"VOR", "99.95"}, {"VOR", "11530"}, {"VOR", "1.15e2"},
        {"NDB", "99"},     {"NDB", "10000"},  {"NDB", "338.5"}, {"NDB", ""}};
    for (auto [kind, frequency] : refused)
        EXPECT_THROW(frequencyField(kind, frequency), Refusal) << frequency;
}

// What the FLIGHT PLAN shows of the field: a "1" before a text whose third character is a
// point, any other text as it stands. For every VHF navaid frequency the shown text must name
// the frequency itself, never a neighbour.
TEST(Fields, NoVhfFrequencyIsShownAsAnother) {
    // Counts in whole units of 10 kHz so that no rounding error builds up. Steps of 5 from 108.00
    // to 117.95 MHz give 200 frequencies.
    for (int tenKilohertz = 10800; tenKilohertz <= 11795; tenKilohertz += 5) {
        char mhz[16];
        // %02d keeps the zero of a value such as 108.05, which would otherwise turn into 108.5.
        std::snprintf(mhz, sizeof mhz, "%d.%02d", tenKilohertz / 100, tenKilohertz % 100);
        const std::string field = frequencyField("VOR", mhz);
        ASSERT_EQ(field.size(), 4u);
        if (field[2] == '.') {
            const std::string shown = "1" + field;
            // 100 times the parsed value may land just beside the whole number, so it is rounded
            // and not truncated.
            EXPECT_EQ(std::lround(std::stod(shown) * 100), tenKilohertz) << mhz;
        } else {
            // Four digits: the frequency without its leading 1 and its point.
            EXPECT_EQ(10000 + std::stoi(field), tenKilohertz) << mhz;
            // stoi stops at a point, so a text like "885." would pass the check above as 10885.
            EXPECT_EQ(field.find('.'), std::string::npos);
        }
    }
}

TEST(Fields, StrictNumbers) {
    // The whole text must be a plain decimal: no blanks, plus sign, exponent, hexadecimal or
    // comma, and digits on both sides of a point.
    for (const char* bad :
         {"", "-", "4.", ".5", " 42", "42 ", "1e3", "inf", "nan", "0x1A", "+5", "4,2"})
        EXPECT_THROW(parseDecimal(bad, "value"), Refusal) << bad;
    // So many digits that no double holds the value: a refusal like any other bad number.
    for (const std::string& huge : {std::string(400, '9'), "0." + std::string(400, '0') + "1"})
        EXPECT_THROW(parseDecimal(huge, "value"), Refusal) << huge;
    EXPECT_DOUBLE_EQ(parseDecimal("-73.5", "value"), -73.5);
    // 9999999 would fit an int, so the parser's own limit is tighter than the type's.
    for (const char* bad : {"", "1.0", "12a", "-", "9999999"})
        EXPECT_THROW(parseInteger(bad, "value"), Refusal) << bad;
    EXPECT_EQ(parseInteger("-115", "value"), -115);
}

} // namespace
} // namespace navdata
