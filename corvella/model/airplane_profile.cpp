/*
 * Reaches the nine figures by letter through a table of member pointers, so both figureOf
 * overloads share one mapping. The table has to follow the order of the Figure enum, because the
 * enum value is the index.
 */
#include "corvella/model/airplane_profile.h"

#include <iterator>

namespace corvella {

namespace {

// The figures in the order of the Figure letters.
constexpr float PerformanceFigures::*figureMembers[] = {
    &PerformanceFigures::tasClimb,    &PerformanceFigures::tasCruise,
    &PerformanceFigures::rateOfClimb, &PerformanceFigures::rateOfDescent,
    &PerformanceFigures::blockFuel,   &PerformanceFigures::fuelTaxi,
    &PerformanceFigures::burnClimb,   &PerformanceFigures::burnCruise,
    &PerformanceFigures::burnDescent,
};
// Stops the build when the table and the enum differ in length; it does not check their order.
static_assert(std::size(figureMembers) == static_cast<std::size_t>(Figure::burnDescent) + 1);

} // namespace

float& figureOf(PerformanceFigures& figures, Figure figure) {
    return figures.*figureMembers[static_cast<std::size_t>(figure)];
}

float figureOf(const PerformanceFigures& figures, Figure figure) {
    return figures.*figureMembers[static_cast<std::size_t>(figure)];
}

AirplaneProfile newAirplaneProfile(std::string name) {
    return {std::move(name), {}, {"ON", "ON", "ON", "OFF", "ON", "OFF"}};
}

} // namespace corvella
