// The border file of the map pages: its reader and writer, and the file checked in.
#include "border_file.h"

#include "pc/tests/temp_folder.h"

#include "border_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace print {
namespace {

using testing::Lines;
using testing::pairs;

TEST(BorderFile, WrittenAndReadBack) {
    std::vector<BorderLine> lines{{{41.25, 73.5}, {42, 74.125}},
                                  {{18.5, 66}, {18.25, 65.75}, {18, 66}}};
    std::string text = borderFileText({"source: a test"}, lines);
    EXPECT_EQ(text, "# source: a test\n73.500 41.250 74.125 42.000\n66.000 18.500 65.750 18.250 "
                    "66.000 18.000\n");
    BorderFile file = readBorderFile(text);
    ASSERT_EQ(file.error, "");
    EXPECT_EQ(pairs(file.lines), pairs(lines));
}

struct BadBorderFile {
    const char* name;
    const char* text;
    const char* error;
};

class RefusedBorderFile : public ::testing::TestWithParam<BadBorderFile> {};

TEST_P(RefusedBorderFile, NamesTheLine) {
    BorderFile file = readBorderFile(GetParam().text);
    EXPECT_EQ(file.error, GetParam().error);
    EXPECT_TRUE(file.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBorderFile,
    ::testing::Values(BadBorderFile{"oddNumberOfFigures", "# c\n73.5 41.2 74.0\n",
                                    "line 2 is not pairs of a west longitude and a north latitude"},
                      BadBorderFile{"southernLatitudeInALine", "73.5 41.2 74.0 -1.0\n",
                                    "line 1 is not pairs of a west longitude and a north latitude"},
                      BadBorderFile{"eastOfGreenwich", "73.5 41.2 -1.0 40\n",
                                    "line 1 is not pairs of a west longitude and a north latitude"},
                      BadBorderFile{"notANumber", "73.5 41.2 7x 40\n",
                                    "line 1 is not pairs of a west longitude and a north latitude"},
                      BadBorderFile{"onePoint", "73.5 41.2\n",
                                    "line 1 holds fewer than two points"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file checked in holds the United States as far as the data files can: from Puerto Rico
// and the Virgin Islands to Alaska west of the antimeridian, the contiguous states between
// the Florida Keys and the 49th parallel.
TEST(CheckedInBorderFile, CoversTheStatesTheDataFilesHold) {
    BorderFile file = readBorderFile(pc::testing::readBytes(std::string(CMAKE_CURRENT_SOURCE_DIR) +
                                                            "/../data/" + borderFileName));
    ASSERT_EQ(file.error, "");
    EXPECT_GT(file.lines.size(), 300u);
    double south = 90, north = 0, east = 180, west = 0;
    double contiguousSouth = 90, contiguousNorth = 0;
    for (const BorderLine& line : file.lines)
        for (const GeoPoint& p : line) {
            south = std::min(south, p.latitude);
            north = std::max(north, p.latitude);
            east = std::min(east, p.longitudeWest);
            west = std::max(west, p.longitudeWest);
            if (p.longitudeWest > 66 && p.longitudeWest < 125 && p.latitude > 24 &&
                p.latitude < 50) {
                contiguousSouth = std::min(contiguousSouth, p.latitude);
                contiguousNorth = std::max(contiguousNorth, p.latitude);
            }
        }
    EXPECT_NEAR(south, 17.7, 0.1);           // Puerto Rico
    EXPECT_NEAR(north, 71.35, 0.1);          // Point Barrow
    EXPECT_NEAR(east, 64.6, 0.1);            // the Virgin Islands
    EXPECT_NEAR(west, 179.1, 0.2);           // the Aleutians short of the antimeridian
    EXPECT_NEAR(contiguousSouth, 24.5, 0.1); // Key West
    EXPECT_NEAR(contiguousNorth, 49.38, 0.1);
}

} // namespace
} // namespace print
