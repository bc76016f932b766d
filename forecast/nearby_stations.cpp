/*
 * Gives a route point a wind from the forecast's stations. windForWaypoint first tries the
 * product's station of the same identifier and turns to windNear only when that gives no wind and
 * a position is known. windNear takes each station's wind from windAt, keeps the nearest few and
 * blends them through combineWinds.
 */
#include "forecast/nearby_stations.h"

#include <algorithm>
#include <cmath>

namespace forecast {

namespace {

constexpr float degreesPerRadian = 57.29578f;
constexpr float closestCountedNm = 1;

struct Candidate {
    const PlacedStation* placed;
    float distance;
    Wind wind;
};

} // namespace

float distanceNm(GeoPosition a, GeoPosition b) {
    float phi1 = a.latitude / degreesPerRadian, phi2 = b.latitude / degreesPerRadian;
    float halfLat = (phi2 - phi1) / 2;
    float halfLon = (b.longitudeWest - a.longitudeWest) / degreesPerRadian / 2;
    // The haversine squares the sines, so counting longitude westward or crossing 180 degrees
    // makes no difference.
    float h = std::sin(halfLat) * std::sin(halfLat) +
              std::cos(phi1) * std::cos(phi2) * std::sin(halfLon) * std::sin(halfLon);
    // Rounding can lift h just above 1, where asin would give NaN.
    float angle = 2 * std::asin(std::sqrt(std::min(1.0f, h)));
    return angle * degreesPerRadian * 60;
}

std::optional<PointWind> windNear(GeoPosition point, const std::vector<PlacedStation>& stations,
                                  float altitude) {
    std::vector<Candidate> candidates;
    for (const PlacedStation& placed : stations) {
        float distance = distanceNm(point, placed.position);
        // Written this way round, the test drops a NaN distance as well.
        if (!(distance <= nearbyWithinNm)) continue;
        // Stations without a wind drop out before the cut to nearbyAtMost and so take no place in
        // it.
        if (auto wind = windAt(placed.station, altitude))
            candidates.push_back({&placed, distance, wind->wind});
    }
    if (candidates.empty()) return std::nullopt;
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    if (candidates.size() > nearbyAtMost) candidates.resize(nearbyAtMost);

    std::vector<WeightedWind> parts;
    float total = 0;
    for (const Candidate& candidate : candidates) {
        // Distances 10, 30 and 60 give weights 0.1, 0.033 and 0.017, so shares of about 0.67, 0.22
        // and 0.11.
        float weight = 1 / std::max(candidate.distance, closestCountedNm);
        parts.push_back({candidate.wind, weight});
        total += weight;
    }
    PointWind result{combineWinds(parts), {}};
    for (std::size_t i = 0; i < candidates.size(); ++i)
        result.stations.push_back(
            {candidates[i].placed->station.ident, candidates[i].distance, parts[i].weight / total});
    return result;
}

std::optional<PointWind>
windForWaypoint(std::string_view ident, std::optional<GeoPosition> position, const Product& product,
                const std::vector<PlacedStation>& stations, float altitude) {
    // The route holds identifiers blank-filled to four characters.
    ident = ident.substr(0, ident.find_last_not_of(' ') + 1);
    if (const StationForecast* own = product.station(ident))
        if (auto wind = windAt(*own, altitude))
            return PointWind{wind->wind, {{own->ident, 0, 1}}, true};
    if (!position) return std::nullopt;
    return windNear(*position, stations, altitude);
}

} // namespace forecast
