/*
 * Turns a station's list of level winds into one wind for a given altitude. windAt picks the level
 * or the pair of levels around the altitude and hands a pair to combineWinds, which averages east
 * and north components by weight; temperatureAt then sets the temperature separately. Both
 * searches rely on the levels being in ascending order.
 */
#include "forecast/altitude_wind.h"

#include <cmath>

namespace forecast {

namespace {

constexpr float degreesPerRadian = 57.29578f;

// The temperature at the altitude from the two levels around it that give one.
std::optional<float> temperatureAt(const std::vector<LevelWind>& levels, float altitude) {
    // Levels without a temperature are passed over, so this pair may lie wider apart than the
    // wind's: with none at 6000, +10 at 3000 and +4 at 9000 give +8 at 5000 less a third of the
    // way, that is at 5000 exactly +8.
    const LevelWind* below = nullptr;
    const LevelWind* above = nullptr;
    for (const LevelWind& level : levels) {
        if (!level.temperature) continue;
        if (level.level <= altitude) below = &level;
        if (level.level >= altitude && !above) above = &level;
    }
    if (!below || !above) return std::nullopt;
    // At a level's own altitude both pointers meet, and going on would divide zero by zero.
    if (below == above) return below->temperature;
    float f = (altitude - below->level) / (above->level - below->level);
    return *below->temperature + f * (*above->temperature - *below->temperature);
}

} // namespace

Wind windOf(const LevelWind& level) {
    return {level.lightAndVariable, level.direction, level.speed, level.temperature};
}

Wind combineWinds(const std::vector<WeightedWind>& winds) {
    float east = 0, north = 0, total = 0;
    float temperatureSum = 0, temperatureWeight = 0;
    bool allLight = !winds.empty();
    for (const WeightedWind& part : winds) {
        float radians = part.wind.direction / degreesPerRadian;
        east += part.weight * part.wind.speed * std::sin(radians);
        north += part.weight * part.wind.speed * std::cos(radians);
        // A light part adds weight but no speed, so light and 270 at 20 in equal parts give 270 at
        // 10.
        total += part.weight;
        allLight = allLight && part.wind.lightAndVariable;
        if (part.wind.temperature) {
            temperatureSum += part.weight * *part.wind.temperature;
            temperatureWeight += part.weight;
        }
    }
    Wind wind;
    if (temperatureWeight > 0) wind.temperature = temperatureSum / temperatureWeight;
    if (allLight) {
        wind.lightAndVariable = true;
        return wind;
    }
    if (total <= 0) return wind;
    east /= total;
    north /= total;
    wind.speed = std::sqrt(east * east + north * north);
    if (wind.speed > 0) {
        wind.direction = std::atan2(east, north) * degreesPerRadian;
        if (wind.direction < 0) wind.direction += 360;
        // Adding 360 to a tiny negative angle can round to 360 itself, which must become 0.
        if (wind.direction >= 360) wind.direction -= 360;
    }
    return wind;
}

std::optional<AltitudeWind> windAt(const StationForecast& station, float altitude) {
    const std::vector<LevelWind>& levels = station.winds;
    // Without the finite test a NaN would pass the range check and reach levels[upper - 1] with
    // upper at 0.
    if (levels.empty() || !std::isfinite(altitude)) return std::nullopt;
    AltitudeWind result;
    if (altitude < levels.front().level || altitude > levels.back().level) {
        bool below = altitude < levels.front().level;
        const LevelWind& edge = below ? levels.front() : levels.back();
        result = {windOf(edge), below ? LevelReach::belowLowest : LevelReach::aboveHighest,
                  edge.level, edge.level};
    } else {
        std::size_t upper = 0;
        while (levels[upper].level < altitude)
            ++upper;
        const LevelWind& above = levels[upper];
        if (above.level == altitude) {
            result = {windOf(above), LevelReach::atLevel, above.level, above.level};
        } else {
            const LevelWind& below = levels[upper - 1];
            float f = (altitude - below.level) / (above.level - below.level);
            result = {combineWinds({{windOf(below), 1 - f}, {windOf(above), f}}),
                      LevelReach::between, below.level, above.level};
        }
    }
    // Replaces what the edge level or combineWinds gave, since combineWinds would take a
    // temperature that only one of the two levels has.
    result.wind.temperature = temperatureAt(levels, altitude);
    return result;
}

} // namespace forecast
