/*
 * Checks the conversions between decimal degrees and position texts, in which two digits of
 * minutes and one of tenths follow the point. Formatting, reading and the test for typed input are
 * each checked with tables of cases. The last two tests work out a new position from a waypoint, a
 * direction, a variation and a distance, and expect texts in that same form or no result.
 */
#include <gtest/gtest.h>

#include "corvella/flightplan/leg_geometry.h"
#include "corvella/model/position_degrees.h"
#include "corvella/waypoints/position_text.h"

namespace corvella {
namespace {

TEST(FormatDegreesMinutes, TenthsOfAMinuteRoundedAndCarried) {
    // 40.5 degrees are 40 and 30.0 minutes, written 40.300. 122.0125 has 0.75 minutes, rounded to
    // 0.8 and written 008. 73.99999 has 59.9994 minutes, which round to 60.0 and must carry into
    // 74.000, never appear as 73.600.
    const std::pair<double, const char*> cases[] = {
        {40.5, "40.300"},  {73.99999, "74.000"}, {122.0125, "122.008"}, {41.0, "41.000"},
        {0.0, "0.000"},    {0.99999, "1.000"},   {5.1, "5.060"},        {179.9999, "180.000"},
        {40.99, "40.594"}, {9.25, "9.150"},
    };
    for (auto [degrees, text] : cases)
        EXPECT_EQ(formatDegreesMinutes(degrees), text) << degrees;
}

TEST(PositionText, DegreesAsTheFlightPlanReadsThem) {
    // The last digit is tenths of a minute, so the 3 in 105.123 adds 3 / 600 of a degree. Spaces
    // on either side do no harm, and an empty text reads as 0.
    const std::pair<const char*, float> cases[] = {
        {"41.230", 41.0f + 23.0f / 60},
        {" 73.500", 73.0f + 50.0f / 60},
        {"73.500 ", 73.0f + 50.0f / 60},
        {"105.123", 105.0f + 12.0f / 60 + 3.0f / 600},
        {"", 0.0f},
    };
    for (auto [text, degrees] : cases)
        EXPECT_FLOAT_EQ(toDecimalDegrees(text), degrees) << '"' << text << '"';
}

TEST(PositionText, TypedPositionsMustBeDegreesAndMinutesInRange) {
    struct Case {
        const char* text;
        bool latitude;
        bool longitude;
    };
    // Exactly three digits must follow the point, and the minutes end at 59.9: 41.599 passes,
    // 41.600 does not. The degrees may be left out, as in .300. Latitude must stay below 90, while
    // longitude may reach 180.000 but not pass it. Spaces are refused here, although
    // toDecimalDegrees accepts them.
    const Case cases[] = {
        {"41.230", true, true},    {"0.000", true, true},     {".300", true, true},
        {"89.599", true, true},    {"90.000", false, true},   {"180.000", false, true},
        {"180.001", false, false}, {"181.000", false, false}, {"41.23", false, false},
        {"41.2300", false, false}, {"4a.230", false, false},  {"41.2a0", false, false},
        {"41.600", false, false},  {"41.599", true, true},    {"-1.000", false, false},
        {" 41.230", false, false}, {"41.23 ", false, false},  {"41,230", false, false},
        {"1E1.000", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLatitudeText(c.text), c.latitude) << c.text;
        EXPECT_EQ(isLongitudeText(c.text), c.longitude) << c.text;
    }
}

// Fills in the two position texts and leaves the other fields at their defaults.
Waypoint at(const char* lat, const char* lon) {
    Waypoint waypoint;
    waypoint.latText = lat;
    waypoint.lonText = lon;
    return waypoint;
}

TEST(PositionFromDirectionDistance, RhumbLineFromThePreviousWaypoint) {
    struct Case {
        const char* what;
        Waypoint previous;
        float direction, variation, distance;
        const char* lat;
        const char* lon;
    };
    // Variation is taken off the direction, and the result is brought back into the circle: 0 - 10
    // becomes 350, which leads north and west, and 450 counts as 90. South-west for 100 miles goes
    // 70.7 minutes south, from 41.000 to 39.493.
    const Case cases[] = {
        // East: the course is moved to 90.1 and the distance to 60.1.
        {"east 60", at("41.000", "073.000"), 90, 0, 60, "40.599", "71.404"},
        {"east, direction past 360", at("41.000", "073.000"), 450, 0, 60, "40.599", "71.404"},
        {"east, far past 360", at("41.000", "073.000"), 90 + 3600, 0, 60, "40.599", "71.404"},
        {"north with variation", at("41.000", "073.000"), 10, 10, 30, "41.300", "72.599"},
        {"north, variation past 0", at("41.000", "073.000"), 0, 10, 60, "41.592", "73.139"},
        {"south-west", at("41.000", " 73.000"), 225, 0, 100, "39.493", "74.329"},
    };
    for (const Case& c : cases) {
        auto texts =
            positionFromDirectionDistance(c.previous, c.direction, c.variation, c.distance);
        // The ASSERT guards the two lines below, which would otherwise read an empty result.
        ASSERT_TRUE(texts) << c.what;
        EXPECT_EQ(texts->latText, c.lat) << c.what;
        EXPECT_EQ(texts->lonText, c.lon) << c.what;
    }
}

TEST(PositionFromDirectionDistance, PositionsOutsideTheNorthWestAreRefused) {
    struct Case {
        const char* what;
        Waypoint previous;
        float direction, distance;
    };
    // Longitude counts westward, so going east from 0.300 falls below 0. 3e38 still fits in a
    // float, so it is what the calculation makes of it that must be caught. From 89.599, another
    // 0.08 minutes give 59.98, which rounds to 90.000; the range must therefore hold for the
    // rounded text as well.
    const Case cases[] = {
        {"south of the equator", at("0.300", "073.000"), 180, 60},
        {"east of Greenwich", at("41.000", "0.300"), 90, 60},
        {"past the pole", at("89.000", "073.000"), 0, 120},
        {"beyond 180 west", at("41.000", "179.500"), 270, 60},
        {"distance not finite", at("41.000", "073.000"), 45, 3e38f},
        {"rounded up to 90", at("89.599", "073.000"), 0, 0.08f},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(positionFromDirectionDistance(c.previous, c.direction, 0, c.distance))
            << c.what;
}

} // namespace
} // namespace corvella
