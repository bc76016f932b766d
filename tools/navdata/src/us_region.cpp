/*
 * Tells United States facilities from others by identifier or country code, and finds the
 * reference point closest to a position. Both distance calculations treat the earth as flat
 * between the two points: the longitude difference is taken the short way round and shrunk by the
 * cosine of the latitude.
 */
#include "us_region.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace navdata {

std::optional<bool> icaoIdentIsUs(const std::string& ident) {
    if (ident.size() != 4) return std::nullopt;
    const auto letter = [&](size_t i) { return ident[i] >= 'A' && ident[i] <= 'Z'; };
    // C, two letters and a digit: a Canadian aerodrome (CNL3); the US forms with digits put
    // them second or third (CA12, 1MA5, 00AK).
    const auto digit = [&](size_t i) { return ident[i] >= '0' && ident[i] <= '9'; };
    // Must precede the test for four letters, which would answer "unknown" for CNL3 instead of
    // false.
    if (ident[0] == 'C' && letter(1) && letter(2) && digit(3)) return false;
    // MM and two digits: a Mexican field (MM65); no US state code is MM.
    if (ident.compare(0, 2, "MM") == 0 && digit(2) && digit(3)) return false;
    if (!letter(0) || !letter(1) || !letter(2) || !letter(3)) return std::nullopt;
    if (ident[0] == 'K') return true;
    static const char* const prefixes[] = {"PA", "PF", "PO", "PP", "PH", "TJ", "TI"};
    for (const char* p : prefixes)
        if (ident.compare(0, 2, p) == 0) return true;
    // Four letters without a listed prefix are a definite no: EGLL gives false, while 1MA5 gave
    // nothing above.
    return false;
}

bool countryIsUs(const std::string& isoCountry) {
    return isoCountry == "US" || isoCountry == "PR" || isoCountry == "VI";
}

double roughDistanceNm(double lat1, double lon1, double lat2, double lon2) {
    double dLon = std::fabs(lon2 - lon1);
    // From 179.5 to -179.5 the plain difference is 359, which becomes 1 degree, or 60 miles on the
    // equator.
    if (dLon > 180) dLon = 360 - dLon;
    dLon *= std::cos((lat1 + lat2) / 2 * std::numbers::pi / 180);
    return 60 * std::hypot(lat2 - lat1, dLon);
}

// The cosines keep the order of points_, since nearest reads both by one index. The loop runs over
// the member because the parameter has been moved from.
NearestPoint::NearestPoint(std::vector<ReferencePoint> points) : points_(std::move(points)) {
    for (const ReferencePoint& p : points_)
        cosLat_.push_back(std::cos(p.lat * std::numbers::pi / 180));
}

// Compares squared degrees, which spares the square root. Of equally near points the first wins;
// the pointer leads into points_ and is good only while this object lives.
const ReferencePoint* NearestPoint::nearest(double lat, double lon) const {
    const ReferencePoint* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    const double cosLat = std::cos(lat * std::numbers::pi / 180);
    for (size_t i = 0; i < points_.size(); ++i) {
        const double dLat = points_[i].lat - lat;
        // The latitude part alone is already too far, so the longitude cannot help.
        if (dLat * dLat >= bestDistance) continue;
        double dLon = std::fabs(points_[i].lon - lon);
        if (dLon > 180) dLon = 360 - dLon;
        dLon *= (cosLat + cosLat_[i]) / 2;
        const double distance = dLat * dLat + dLon * dLon;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &points_[i];
        }
    }
    return best;
}

} // namespace navdata
