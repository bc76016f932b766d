/*
 * Turns a forecast into wind table entries for a route. filledWindTable hands back the present
 * table when it holds a typed entry; otherwise it starts from an empty one, asks windForWaypoint
 * about the waypoints that pass its checks, and has forecastEntry round what comes back. The
 * present table is not changed in place, so the caller has to store the result.
 */
#include "corvella/winds/forecast_fill.h"

#include <algorithm>
#include <cmath>

#include "pc/blanks.h"

namespace corvella {

namespace {

// The longest station the matching compares in full.
constexpr std::size_t matchedStationLength = 4;

float rounded(float value) {
    return std::floor(value + 0.5f);
}

bool hasStation(const WindTable& table, const std::string& station) {
    return std::any_of(table.entries.begin(), table.entries.end(),
                       [&](const WindEntry& entry) { return entry.station == station; });
}

} // namespace

WindEntry forecastEntry(std::string station, const forecast::Wind& wind) {
    // Rounding comes before the calm test: 0.4 knots becomes 0 and loses its direction, 0.5
    // becomes 1 and keeps it.
    const float speed = wind.lightAndVariable ? 0 : rounded(wind.speed);
    // A calm wind has no direction: that of a speed rounded away is only what was left of
    // winds that cancelled.
    const float direction = speed == 0 ? 0 : rounded(wind.direction);
    return {std::move(station), storedDirection(direction), storedVelocity(speed), true};
}

bool holdsTypedEntry(const WindTable& table) {
    for (int number = 1; number <= table.count(); ++number)
        if (!table.entry(number).fromForecast) return true;
    return false;
}

WindTable filledWindTable(const std::vector<RoutePoint>& route, const forecast::Product& product,
                          const std::vector<forecast::PlacedStation>& stations, float altitude,
                          const WindTable& present) {
    if (holdsTypedEntry(present)) return present;
    WindTable table;
    int used = 0;
    for (const RoutePoint& point : route) {
        if (used == WindTable::capacity) break;
        std::string station(pc::withoutTrailingBlanks(point.ident));
        if (station.empty() || station.size() > matchedStationLength) continue;
        if (hasStation(table, station)) continue;
        auto wind =
            forecast::windForWaypoint(point.ident, point.position, product, stations, altitude);
        if (!wind) continue;
        // The number moves on only when a wind was found, which leaves no free entry in between;
        // matchStation stops at the first free one.
        table.entry(++used) = forecastEntry(std::move(station), wind->wind);
    }
    return table;
}

} // namespace corvella
