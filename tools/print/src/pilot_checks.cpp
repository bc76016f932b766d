/*
 * Plain arithmetic on figures already read: fuel is sorted against two reserves, and an altitude
 * is tested against the steps allowed for its course.
 */
#include "pilot_checks.h"

#include <cmath>

namespace print {

FuelReserves reservesAt(float burnPerHour) {
    return {burnPerHour * 0.5f, burnPerHour * 0.75f};
}

// The limits are tested from the lowest up, and a figure equal to a reserve meets it. With a burn
// of 8 the reserves are 4 and 6, so 4 on board is below the night reserve only.
FuelState fuelStateAt(std::optional<float> onBoard, const FuelReserves& reserves) {
    if (!onBoard) return FuelState::unknown;
    if (*onBoard < 0) return FuelState::exhausted;
    if (*onBoard < reserves.day) return FuelState::belowDayReserve;
    if (*onBoard < reserves.night) return FuelState::belowNightReserve;
    return FuelState::enough;
}

namespace {

// The remainder of a negative odd number is -1 in C++; adding 2 brings it to 1.
bool hasParity(long long k, int parity) {
    return ((k % 2) + 2) % 2 == parity;
}

} // namespace

CruisingAltitudeCheck checkCruisingAltitude(float altitude, int magneticCourse) {
    CruisingAltitudeCheck check;
    check.oddThousands = magneticCourse >= 0 && magneticCourse < 180;
    const int parity = check.oddThousands ? 1 : 0;
    // The altitudes of the right form are 1000 k + 500 with k of the parity asked for.
    const double steps = (static_cast<double>(altitude) - 500) / 1000;
    check.fits = steps == std::floor(steps) && hasParity(static_cast<long long>(steps), parity);
    // Strictly below, even when the altitude itself fits: on an odd course 5500 gives 3500 and
    // 7500, while 6000 gives 5500 and 7500.
    auto below = static_cast<long long>(std::ceil(steps)) - 1;
    if (!hasParity(below, parity)) --below;
    auto above = static_cast<long long>(std::floor(steps)) + 1;
    if (!hasParity(above, parity)) ++above;
    check.below = below >= 0 ? static_cast<float>(below * 1000 + 500) : 0;
    check.above = static_cast<float>(above * 1000 + 500);
    return check;
}

bool isLongLeg(int distanceMiles) {
    return distanceMiles > longLegMiles;
}

} // namespace print
