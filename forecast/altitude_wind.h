// A station's wind at any altitude from its forecast levels. Between two levels the wind is
// interpolated as a vector, by its north and east components, so that a wind turning through
// north turns the short way and one that turns right round weakens as it truly does between
// the levels; below the station's lowest level the lowest is taken, above its highest the
// highest.
#pragma once

#include <optional>
#include <vector>

#include "forecast/fb_product.h"

namespace forecast {

struct Wind {
    bool lightAndVariable = false; // direction and speed are then 0
    float direction = 0;           // degrees true the wind blows from, 0 up to 360
    float speed = 0;               // knots
    std::optional<float> temperature;
};

Wind windOf(const LevelWind& level);

// Where the altitude lies among the station's levels.
enum class LevelReach { atLevel, between, belowLowest, aboveHighest };

struct AltitudeWind {
    Wind wind;
    LevelReach reach = LevelReach::atLevel;
    float lowerLevel = 0; // the levels the wind was taken from (the same one at a level or
    float upperLevel = 0; // beyond the station's levels)
};

// The wind at the altitude (feet), or nothing for a station without one readable level (or an
// altitude that is not a number). The
// temperature is interpolated only between two levels that give one, and is absent beyond
// them: it changes too much with height to be carried over. Between a light and variable level
// and another the light wind counts as none; only two light and variable levels give light and
// variable.
std::optional<AltitudeWind> windAt(const StationForecast& station, float altitude);

// Winds combined by weights (positive numbers): the weighted mean of their components, light
// and variable only when all are. The temperature is the weighted mean of those that have one.
struct WeightedWind {
    Wind wind;
    float weight = 0;
};
Wind combineWinds(const std::vector<WeightedWind>& winds);

} // namespace forecast
