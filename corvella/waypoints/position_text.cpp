#include "corvella/waypoints/position_text.h"

#include <cmath>

#include "corvella/model/position_degrees.h"

namespace corvella {

namespace {

constexpr double degreesPerRadian = 57.2958;

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Digits, a point and three digits, with minutes below 60.
bool isDegreesMinutesText(std::string_view text) {
    auto point = text.find('.');
    if (point == std::string_view::npos || point + 4 != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != point && !isDigit(text[i])) return false;
    return text[point + 1] < '6';
}

// Course and distance values where the rhumb-line formula degenerates are moved off them.
float movedOffCourse(float course) {
    if (course < 0.1f || course > 359.9f) return 0.1f;
    if (course > 89.9f && course < 90.1f) return 90.1f;
    if (course > 179.9f && course < 180.1f) return 180.1f;
    if (course > 269.9f && course < 270.1f) return 270.1f;
    return course;
}

float movedOffDistance(float distance) {
    if (distance > 59.9f && distance < 60.1f) return 60.1f;
    if (distance > 119.9f && distance < 120.1f) return 120.1f;
    if (distance > 179.9f && distance < 180.1f) return 180.1f;
    return distance;
}

double meridionalPart(double latitude) {
    return std::log(std::tan((latitude / 2 + 45) / degreesPerRadian));
}

} // namespace

bool isLatitudeText(std::string_view text) {
    return isDegreesMinutesText(text) && toDecimalDegrees(text) < 90;
}

bool isLongitudeText(std::string_view text) {
    return isDegreesMinutesText(text) && toDecimalDegrees(text) <= 180;
}

std::string formatDegreesMinutes(double degrees) {
    double whole = std::floor(degrees);
    auto tenths = static_cast<long long>(std::floor((degrees - whole) * 600 + 0.5));
    auto wholeDegrees = static_cast<long long>(whole);
    if (tenths == 600) {
        ++wholeDegrees;
        tenths = 0;
    }
    std::string minutes = std::to_string(tenths / 10);
    if (minutes.size() < 2) minutes.insert(0, "0");
    return std::to_string(wholeDegrees) + "." + minutes + std::to_string(tenths % 10);
}

std::optional<LatLonTexts> positionFromDirectionDistance(const Waypoint& previous, float direction,
                                                         float variation, float distance) {
    float course = std::fmod(direction - variation, 360.0f);
    if (course < 0) course += 360;
    course = movedOffCourse(course);
    distance = movedOffDistance(distance);
    // In double: near east and west the change of longitude is a tiny difference of
    // logarithms times a tangent of several hundred, which 32-bit arithmetic gets wrong by
    // most of a minute.
    double radians = course / degreesPerRadian;
    double lat1 = toDecimalDegrees(previous.latText);
    double lon1 = toDecimalDegrees(previous.lonText);
    double lat2 = lat1 + std::cos(radians) * distance / 60;
    if (!std::isfinite(lat2) || lat2 < 0 || lat2 >= 90) return std::nullopt;
    double meridional = 180 * (meridionalPart(lat2) - meridionalPart(lat1));
    double lon2 = lon1 - std::tan(radians) * meridional / 3.14159;
    if (!std::isfinite(lon2) || lon2 < 0 || lon2 > 180) return std::nullopt;
    LatLonTexts texts{formatDegreesMinutes(lat2), formatDegreesMinutes(lon2)};
    // Rounding to tenths of a minute may reach 90 degrees or pass 180.
    if (toDecimalDegrees(texts.latText) >= 90 || toDecimalDegrees(texts.lonText) > 180)
        return std::nullopt;
    return texts;
}

} // namespace corvella
