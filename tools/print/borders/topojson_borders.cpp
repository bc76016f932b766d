/*
 * Decodes the arcs that one object of a topology uses into border lines of rounded points. The
 * object's geometry is walked first to gather arc numbers in a set, and the arcs are then decoded
 * in ascending number, whatever their order in the geometry. A failure leaves a text in the
 * result's error and no lines beside it, so a caller can test that text alone.
 */
#include "topojson_borders.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace print {

namespace {

using nlohmann::json;

// Collects the arc numbers a geometry uses (a negative number ~i is arc i reversed).
bool collectArcs(const json& arcs, std::set<long long>& used) {
    // Lines, polygons and multipolygons nest their arc numbers to different depths, so the
    // recursion goes down until it meets integers. A value that is neither an integer nor an array
    // refuses the whole geometry.
    if (arcs.is_number_integer()) {
        long long index = arcs.get<long long>();
        // Direction does not matter for a drawn line, so -3 and 2 both give arc 2 and the set
        // keeps one.
        used.insert(index < 0 ? ~index : index);
        return true;
    }
    if (!arcs.is_array()) return false;
    for (const json& part : arcs)
        if (!collectArcs(part, used)) return false;
    return true;
}

bool collectGeometry(const json& geometry, std::set<long long>& used) {
    if (!geometry.is_object()) return false;
    if (geometry.contains("geometries")) {
        const json& members = geometry["geometries"];
        if (!members.is_array()) return false;
        for (const json& member : members)
            if (!collectGeometry(member, used)) return false;
        return true;
    }
    // A geometry without arcs, such as a point, is accepted and adds nothing.
    return !geometry.contains("arcs") || collectArcs(geometry["arcs"], used);
}

double rounded(double degrees) {
    return std::round(degrees * 1000) / 1000;
}

bool heldByDataFiles(const GeoPoint& point) {
    return point.latitude >= 0 && point.latitude < 90 && point.longitudeWest >= 0 &&
           point.longitudeWest <= 180;
}

void addPiece(BorderLine& piece, std::vector<BorderLine>& lines) {
    // One point draws no line, and readBorderFile refuses a line of one point, so it is dropped
    // here. The caller's piece is emptied either way, ready for the points after a cut.
    if (piece.size() >= 2) lines.push_back(piece);
    piece.clear();
}

} // namespace

TopologyBorders bordersOfTopology(std::string_view text, std::string_view objectName) {
    TopologyBorders result;
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    json topology = json::parse(text, nullptr, false);
    if (topology.is_discarded() || !topology.is_object()) {
        result.error = "the input is not JSON";
        return result;
    }
    if (topology.value("type", "") != "Topology" || !topology.contains("arcs") ||
        !topology["arcs"].is_array()) {
        result.error = "the input is not a TopoJSON topology with arcs";
        return result;
    }
    const json& objects = topology.value("objects", json::object());
    if (!objects.is_object() || !objects.contains(objectName)) {
        result.error = "the topology has no object \"" + std::string(objectName) + "\"";
        return result;
    }
    std::set<long long> used;
    if (!collectGeometry(objects[std::string(objectName)], used)) {
        result.error = "the object \"" + std::string(objectName) + "\" has a malformed geometry";
        return result;
    }

    double scale[2] = {1, 1}, translate[2] = {0, 0};
    bool quantised = topology.contains("transform");
    if (quantised) {
        const json& transform = topology["transform"];
        const json& s = transform.value("scale", json());
        const json& t = transform.value("translate", json());
        if (!s.is_array() || s.size() != 2 || !t.is_array() || t.size() != 2 || !s[0].is_number() ||
            !s[1].is_number() || !t[0].is_number() || !t[1].is_number()) {
            result.error = "the topology's transform is not a scale and a translation";
            return result;
        }
        scale[0] = s[0].get<double>();
        scale[1] = s[1].get<double>();
        translate[0] = t[0].get<double>();
        translate[1] = t[1].get<double>();
    }

    const json& arcs = topology["arcs"];
    for (long long index : used) {
        if (index >= static_cast<long long>(arcs.size()) || !arcs[index].is_array()) {
            result.error = "arc " + std::to_string(index) + " is used but not in the topology";
            result.lines.clear();
            return result;
        }
        BorderLine piece;
        double x = 0, y = 0;
        for (const json& position : arcs[index]) {
            if (!position.is_array() || position.size() < 2 || !position[0].is_number() ||
                !position[1].is_number()) {
                result.error =
                    "arc " + std::to_string(index) + " holds a position that is not two numbers";
                result.lines.clear();
                return result;
            }
            // The deltas are summed before the range test below, so a point that is cut still
            // moves the position the next one counts from. With scale 0.01 and translation -125, x
            // deltas of 100 and 5 give longitudes -124 and -123.95, stored as 124 and 123.95 west.
            if (quantised) {
                x += position[0].get<double>();
                y += position[1].get<double>();
            } else {
                x = position[0].get<double>();
                y = position[1].get<double>();
            }
            double longitude = quantised ? x * scale[0] + translate[0] : x;
            double latitude = quantised ? y * scale[1] + translate[1] : y;
            // Adding 0.0 turns the negative zero that comes from negating longitude 0 into plain
            // zero. Rounding comes before the range test, so latitude 89.9996 becomes 90 and is
            // cut.
            GeoPoint point{rounded(latitude), rounded(-longitude) + 0.0};
            if (!heldByDataFiles(point)) {
                addPiece(piece, result.lines);
                continue;
            }
            if (!piece.empty() && piece.back().latitude == point.latitude &&
                piece.back().longitudeWest == point.longitudeWest)
                continue;
            piece.push_back(point);
        }
        addPiece(piece, result.lines);
    }
    return result;
}

} // namespace print
