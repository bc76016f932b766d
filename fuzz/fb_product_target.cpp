// The winds-aloft forecast read from any text, then used as the planner and corvella-winds use
// it. A text is read as a product or refused with a reason; a product's levels ascend, each
// station's winds stand at levels of the FT line, and no wind is ever faster than 199 knots or
// blows from outside the compass, whether decoded, interpolated or combined from stations.
// Its times resolve into a window that ends after it starts, and the listings of the tool
// are made for it.
#include <chrono>
#include <cmath>

#include "forecast/nearby_stations.h"
#include "forecast/product_times.h"
#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "listing.h"

namespace fuzz {

namespace {

using namespace std::chrono;

void requireCompassWind(const forecast::Wind& wind) {
    require(std::isfinite(wind.speed) && wind.speed >= 0 && wind.speed <= 199.01f);
    require(std::isfinite(wind.direction) && wind.direction >= 0 && wind.direction <= 360);
    if (wind.lightAndVariable) require(wind.speed == 0);
    if (wind.temperature) require(std::fabs(*wind.temperature) <= 99);
}

void requireReadableStation(const forecast::Product& product,
                            const forecast::StationForecast& station) {
    float previous = -1;
    for (const forecast::LevelWind& level : station.winds) {
        require(level.level > previous);
        previous = level.level;
        bool ofTheFtLine = false;
        for (float ft : product.levels)
            ofTheFtLine = ofTheFtLine || ft == level.level;
        require(ofTheFtLine);
        requireCompassWind(forecast::windOf(level));
        if (!level.lightAndVariable)
            require(level.direction >= 10 && std::fmod(level.direction, 10.0f) == 0);
    }
}

} // namespace

int fbProduct(const std::uint8_t* data, std::size_t size) {
    forecast::ProductReading reading = forecast::readProduct(bytesOf(data, size));
    if (!reading.product) {
        require(!reading.refusal.empty());
        return 0;
    }
    const forecast::Product& product = *reading.product;
    require(!product.levels.empty() && !product.stations.empty());
    for (std::size_t i = 1; i < product.levels.size(); ++i)
        require(product.levels[i - 1] < product.levels[i]);

    std::vector<forecast::PlacedStation> placed;
    std::vector<const forecast::StationForecast*> shown;
    for (std::size_t i = 0; i < product.stations.size(); ++i) {
        const forecast::StationForecast& station = product.stations[i];
        requireReadableStation(product, station);
        shown.push_back(&station);
        // The stations along a line of latitude, a degree apart.
        placed.push_back({station, {40, 70 + static_cast<float>(i % 50)}});
        for (float altitude : {0.0f, 4500.0f, 12000.0f, 99999.0f})
            if (auto wind = forecast::windAt(station, altitude)) requireCompassWind(wind->wind);
    }
    for (float west : {70.0f, 85.5f, 200.0f})
        if (auto wind = forecast::windNear({40.5f, west}, placed, 9000)) {
            requireCompassWind(wind->wind);
            require(wind->stations.size() <= forecast::nearbyAtMost);
        }

    const forecast::UtcMinutes now(sys_days(2026y / February / 28) + hours(23));
    forecast::ProductTimes times = forecast::resolveTimes(product, now);
    require(times.basis <= times.valid && times.useFrom < times.useTo);
    require(times.useTo - times.useFrom <= hours(24));

    winds::levelTable(product, shown);
    winds::altitudeLines(shown, 7500);
    winds::summaryLines(product);
    return 0;
}

} // namespace fuzz
