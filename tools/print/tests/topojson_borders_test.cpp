// The converter of the border file: the borders of a TopoJSON object, on small topologies.
#include "topojson_borders.h"

#include "border_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace print {
namespace {

using testing::Lines;
using testing::pairs;

// Two states sharing a border (arc 1, used forwards by one and backwards by the other), an arc
// that wanders into east longitudes, and an arc only another object uses.
constexpr const char* quantisedTopology = R"({"type":"Topology",
  "transform":{"scale":[0.001,0.001],"translate":[-80,30]},
  "objects":{
    "states":{"type":"GeometryCollection","geometries":[
      {"type":"Polygon","arcs":[[0,1]],"id":"A"},
      {"type":"MultiPolygon","arcs":[[[-2,2]]],"id":"B"},
      {"type":"Point","coordinates":[0,0]}]},
    "other":{"type":"LineString","arcs":[3]}},
  "arcs":[[[0,0],[1000,0],[0,1000]],
          [[1000,1000],[-1000,0],[0,-1000]],
          [[0,0],[0,0],[500,500],[80000,0],[-80000,0],[0,500]],
          [[5000,5000],[1,1]]]})";

// Positions are steps from the one before, scaled and then moved: in arc 0 the step 1000,0 leads
// from -80,30 to -79,30. Longitudes come out positive to the west. Arc -2 means arc 1 backwards,
// as TopoJSON counts them.
TEST(TopologyBorders, EveryArcOfTheObjectOnceDecodedAndCutAtTheEast) {
    TopologyBorders borders = bordersOfTopology(quantisedTopology, "states");
    ASSERT_EQ(borders.error, "");
    // Arc 1 comes out once, in its stored direction, though both states use it. Arc 2 loses its
    // repeated first point and breaks in two where the step of 80000 takes it to 0.5 degrees east;
    // the point before and the point after are both 79.5,30.5. Arc 3 belongs to "other" and is
    // absent.
    EXPECT_EQ(pairs(borders.lines), (Lines{{{80, 30}, {79, 30}, {79, 31}},
                                           {{79, 31}, {80, 31}, {80, 30}},
                                           {{80, 30}, {79.5, 30.5}},
                                           {{79.5, 30.5}, {79.5, 31}}}));
}

// Without a transform the positions are absolute, not steps. The first two differ only beyond the
// third decimal: both round to 80,30.001 and become one point.
TEST(TopologyBorders, PlainPositionsRoundedToThreeDecimals) {
    TopologyBorders borders = bordersOfTopology(
        R"({"type":"Topology","objects":{"s":{"type":"LineString","arcs":[0]}},
            "arcs":[[[-80.0004,30.0006],[-80.0001,30.0009],[-79,31]]]})",
        "s");
    ASSERT_EQ(borders.error, "");
    EXPECT_EQ(pairs(borders.lines), (Lines{{{80, 30.001}, {79, 31}}}));
}

// The name becomes part of the test's name, so gtest wants it unique and made of letters and
// digits. The error is compared whole, not searched for a word.
struct BadTopology {
    const char* name;
    const char* json;
    const char* error;
};

class RefusedTopology : public ::testing::TestWithParam<BadTopology> {};

TEST_P(RefusedTopology, SaysWhy) {
    // Every case asks for "states", so an input without that object is refused for its absence. No
    // lines may come with an error, not even those of arcs read before the fault.
    TopologyBorders borders = bordersOfTopology(GetParam().json, "states");
    EXPECT_EQ(borders.error, GetParam().error);
    EXPECT_TRUE(borders.lines.empty());
}

// Each input is sound but for one fault, so that its own message is reached: the bad position
// follows a good one, and the transform lacks its scale while object and arc are in order.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTopology,
    ::testing::Values(
        BadTopology{"notJson", "{\"type\":", "the input is not JSON"},
        BadTopology{"geoJson", R"({"type":"FeatureCollection","features":[]})",
                    "the input is not a TopoJSON topology with arcs"},
        BadTopology{"noSuchObject", R"({"type":"Topology","objects":{},"arcs":[]})",
                    "the topology has no object \"states\""},
        BadTopology{
            "arcBeyondTheTopology",
            R"({"type":"Topology","objects":{"states":{"type":"LineString","arcs":[1]}},"arcs":[[[-80,30],[-79,31]]]})",
            "arc 1 is used but not in the topology"},
        BadTopology{
            "positionNotNumbers",
            R"({"type":"Topology","objects":{"states":{"type":"LineString","arcs":[0]}},"arcs":[[[-80,30],["x",31]]]})",
            "arc 0 holds a position that is not two numbers"},
        BadTopology{
            "malformedGeometry",
            R"({"type":"Topology","objects":{"states":{"type":"LineString","arcs":["a"]}},"arcs":[]})",
            "the object \"states\" has a malformed geometry"},
        BadTopology{
            "transformWithoutScale",
            R"({"type":"Topology","transform":{"translate":[0,0]},"objects":{"states":{"type":"LineString","arcs":[0]}},"arcs":[[[0,0]]]})",
            "the topology's transform is not a scale and a translation"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace print
