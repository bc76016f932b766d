/*
 * Turns source values into the texts and yes-or-no answers of the table, without keeping any state
 * between calls.
 */
#include "import_rules.hpp"

#include <cstdio>

namespace navdata {

// Fixed at eight decimals, so 42.5 becomes "42.50000000".
std::string degreesText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.8f", value);
    return buffer;
}

// The equator and the Greenwich meridian themselves still count as inside.
bool inHoldableQuadrant(double lat, double lon) {
    return lat >= 0 && lat <= 90 && lon <= 0 && lon >= -180;
}

std::string variationText(const MagneticModel& model, double date, double lat, double lon) {
    return std::to_string(variationWestPositive(model.declination(lat, lon, 0, date)));
}

std::string stateOf(const OurAirport& a) {
    if (a.region.rfind("US-", 0) == 0) return a.region.substr(3);
    return a.country; // PR, VI
}

bool isOpenLandType(const std::string& type) {
    return type == "small_airport" || type == "medium_airport" || type == "large_airport";
}

} // namespace navdata
