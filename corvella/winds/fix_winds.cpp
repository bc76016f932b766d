#include "corvella/winds/fix_winds.h"

#include <cmath>
#include <string>

#include "pc/numbers.h"

namespace corvella {

namespace {

bool hasWind(const Wind& wind) {
    return wind.speed > 0;
}

// The share of the way from fix i - 1 to fix j that lies before fix i. Legs of no length
// leave nothing to share: fix i then stands where fix i - 1 stands and takes its wind.
float shareOfTheWay(const std::vector<float>& legDistances, std::size_t i, std::size_t j) {
    float sum = 0;
    for (std::size_t leg = i - 1; leg < j; ++leg)
        sum += legDistances[leg];
    float fraction = legDistances[i - 1] / sum;
    return sum > 0 && std::isfinite(fraction) ? fraction : 0;
}

} // namespace

std::optional<Wind> matchStation(const WindTable& table, std::string_view ident) {
    for (const WindEntry& entry : table.entries) {
        if (entry.station.empty()) break;
        std::string station = entry.station.substr(0, 4);
        station.resize(4, ' ');
        if (station == ident) return Wind{entry.direction, entry.velocity};
    }
    return std::nullopt;
}

void fillFixWinds(std::vector<Wind>& fixes, const std::vector<float>& legDistances) {
    const std::size_t n = fixes.size();
    if (n == 0) return;
    if (!hasWind(fixes.front()))
        for (std::size_t k = 1; k < n; ++k)
            if (hasWind(fixes[k])) {
                fixes.front() = fixes[k];
                break;
            }
    if (!hasWind(fixes.back()))
        for (std::size_t k = n - 1; k-- > 0;)
            if (hasWind(fixes[k])) {
                fixes.back() = fixes[k];
                break;
            }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (hasWind(fixes[i])) continue;
        std::size_t j = i + 1;
        while (j + 1 < n && !hasWind(fixes[j]))
            ++j;
        Wind between = interpolateWind(fixes[i - 1], fixes[j], shareOfTheWay(legDistances, i, j));
        fixes[i] = {pc::roundHalfUp(between.direction), pc::roundHalfUp(between.speed)};
    }
}

} // namespace corvella
