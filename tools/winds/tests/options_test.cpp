/*
 * Checks how the command line becomes an Options value or a single error message. A good line must
 * give the options, and a bad one must give no options and the exact wording the user will see.
 * The bad lines are a table of arguments and messages run through one test body, so a new case
 * needs just a new row.
 */
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace winds {
namespace {

TEST(Options, ReadTheFileTheAltitudeAndTheIdentifiers) {
    // Both identifier options are given twice, because their values must collect in the order
    // typed instead of replacing one another.
    ParsedOptions parsed =
        parseOptions({"--at", "7500", "--station", "abq", "--station", "KBGR", "--near", "sbj",
                      "--near", "K1AB", "--any-time", "fb.txt"});
    // ASSERT ends the test here on failure; the next line would otherwise dereference an empty
    // optional.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Options& o = *parsed.options;
    EXPECT_EQ(o.file, "fb.txt");
    EXPECT_EQ(o.altitude, 7500.0f);
    // Stations in capitals, a four-letter K identifier for its last three.
    EXPECT_EQ(o.stations, (std::vector<std::string>{"ABQ", "BGR"}));
    // Waypoints are left to the lookup's own K rule.
    EXPECT_EQ(o.near, (std::vector<std::string>{"SBJ", "K1AB"}));
    EXPECT_TRUE(o.anyTime);
}

TEST(Options, HelpNeedsNoFile) {
    // Help is exempt from the rule that a FILE must be given, which the table below checks for an
    // empty command line.
    ParsedOptions parsed = parseOptions({"--help"});
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->help);
}

struct BadArguments {
    std::vector<std::string> arguments;
    const char* error;
};

class WrongArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(WrongArguments, AreNamed) {
    ParsedOptions parsed = parseOptions(GetParam().arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// Several rows sit at the edge of a rule. 100000 is one above the highest altitude, and 1e4 is
// refused although it is a number, because digits alone count. In --at -500 the second word is
// taken as the value, not as another option. A lone dash is an unknown option and does not mean
// standard input. ABCDEF is one character too long for a waypoint, and its row includes --at so
// that the missing altitude cannot be the error.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongArguments,
    ::testing::Values(
        BadArguments{{}, "no FILE given"}, BadArguments{{"--at", "7500"}, "no FILE given"},
        BadArguments{{"fb.txt", "--at"}, "--at wants a value"},
        BadArguments{{"--at", "-500", "fb.txt"},
                     "--at \"-500\": the altitude is whole feet, 0 to 99999, such as 7500"},
        BadArguments{{"--at", "7,500", "fb.txt"},
                     "--at \"7,500\": the altitude is whole feet, 0 to 99999, such as 7500"},
        BadArguments{{"--at", "100000", "fb.txt"},
                     "--at \"100000\": the altitude is whole feet, 0 to 99999, such as 7500"},
        BadArguments{{"--at", "1e4", "fb.txt"},
                     "--at \"1e4\": the altitude is whole feet, 0 to 99999, such as 7500"},
        BadArguments{{"--station", "AB/Q", "fb.txt"},
                     "--station \"AB/Q\": a station is three letters or digits, such as ABQ"},
        BadArguments{{"--station", "ABCDE", "fb.txt"},
                     "--station \"ABCDE\": a station is three letters or digits, such as ABQ"},
        BadArguments{{"--near", "ABCDEF", "--at", "9000", "fb.txt"},
                     "--near \"ABCDEF\": a waypoint is 1 to 5 letters or digits, such as SBJ"},
        BadArguments{{"--near", "SBJ", "fb.txt"}, "--near wants --at FEET"},
        BadArguments{{"--verbose", "fb.txt"}, "unknown option --verbose"},
        BadArguments{{"-", "fb.txt"}, "unknown option -"},
        BadArguments{{"a.txt", "b.txt"}, "one FILE only (a.txt and b.txt)"}));

} // namespace
} // namespace winds
