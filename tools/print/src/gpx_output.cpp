/*
 * Builds the whole GPX text in memory by appending, routes outside and points inside. Names and
 * descriptions pass through escaped and coordinates through degrees, so neither can break the
 * markup.
 */
#include "gpx_output.h"

#include <cstdio>

namespace print {

namespace {

// Works byte by byte, which suits UTF-8: the bytes of a multi-byte character never equal these
// ASCII marks. "A&B" becomes "A&amp;B".
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string degrees(double value) {
    // Five decimals are about a metre of latitude; "-122.50000" takes 10 of the 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", value);
    return text;
}

} // namespace

std::string gpxDocument(const std::vector<GpxRoute>& routes) {
    std::string gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"corvella-print\" "
                      "xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    for (const GpxRoute& route : routes) {
        gpx += "  <rte>\n    <name>" + escaped(route.name) + "</name>\n";
        for (const GpxPoint& point : route.points) {
            // Negating 0.0 would print "-0.00000", so an exact zero is kept as it is.
            gpx += "    <rtept lat=\"" + degrees(point.latitude) + "\" lon=\"" +
                   degrees(point.longitudeWest == 0 ? 0 : -point.longitudeWest) + "\">\n";
            gpx += "      <name>" + escaped(point.name) + "</name>\n";
            if (!point.description.empty())
                gpx += "      <desc>" + escaped(point.description) + "</desc>\n";
            gpx += "    </rtept>\n";
        }
        gpx += "  </rte>\n";
    }
    return gpx + "</gpx>\n";
}

} // namespace print
