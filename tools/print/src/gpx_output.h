// Routes as a GPX 1.1 document, the format that tablet applications and GPS software import:
// one rte per route, one rtept per fix with its position, its identifier as name and what it
// is as desc.
#pragma once

#include <string>
#include <vector>

namespace print {

struct GpxPoint {
    double latitude = 0;      // degrees north
    double longitudeWest = 0; // degrees west; written as a negative (east-positive) longitude
    std::string name;         // UTF-8
    std::string description;  // UTF-8
};

struct GpxRoute {
    std::string name; // UTF-8
    std::vector<GpxPoint> points;
};

std::string gpxDocument(const std::vector<GpxRoute>& routes);

} // namespace print
