// The wind at a point of a route from the forecast's stations: the station of the waypoint's
// own identifier, or else the nearest stations within a fixed distance, combined as vectors.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forecast/altitude_wind.h"
#include "forecast/fb_product.h"

namespace forecast {

// As the planner holds positions: degrees north and degrees west.
struct GeoPosition {
    float latitude = 0;
    float longitudeWest = 0;
};

// A station of the product with the position the data files give it.
struct PlacedStation {
    StationForecast station;
    GeoPosition position;
};

// The great-circle distance in nautical miles (a minute of arc each).
float distanceNm(GeoPosition a, GeoPosition b);

// The stations that give a point its wind: at most nearbyAtMost of the nearest, none farther
// than nearbyWithinNm, each weighted by the inverse of its distance (a station within
// 1 NM counts as 1 NM away).
inline constexpr float nearbyWithinNm = 150;
inline constexpr std::size_t nearbyAtMost = 3;

struct StationShare {
    std::string ident;
    float distanceNm = 0;
    float share = 0; // of the combined wind, the shares adding up to 1
};

struct PointWind {
    Wind wind;
    std::vector<StationShare> stations;
    bool ownStation = false; // the station of the waypoint's identifier, at distance 0
};

// The combined wind of the nearby stations at the altitude, or nothing when no station with a
// wind lies within nearbyWithinNm.
std::optional<PointWind> windNear(GeoPosition point, const std::vector<PlacedStation>& stations,
                                  float altitude);

// The wind for a waypoint: the product's station of the same identifier (blanks after it
// ignored), whether or not the data files placed it; else, when the waypoint's position is
// known, windNear.
std::optional<PointWind>
windForWaypoint(std::string_view ident, std::optional<GeoPosition> position, const Product& product,
                const std::vector<PlacedStation>& stations, float altitude);

} // namespace forecast
