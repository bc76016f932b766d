#include "corvella/model/airplane_profile.h"

namespace corvella {

float& figureOf(PerformanceFigures& f, Figure figure) {
    switch (figure) {
    case Figure::tasClimb:
        return f.tasClimb;
    case Figure::tasCruise:
        return f.tasCruise;
    case Figure::rateOfClimb:
        return f.rateOfClimb;
    case Figure::rateOfDescent:
        return f.rateOfDescent;
    case Figure::blockFuel:
        return f.blockFuel;
    case Figure::fuelTaxi:
        return f.fuelTaxi;
    case Figure::burnClimb:
        return f.burnClimb;
    case Figure::burnCruise:
        return f.burnCruise;
    case Figure::burnDescent:
        return f.burnDescent;
    }
    return f.tasClimb;
}

float figureOf(const PerformanceFigures& f, Figure figure) {
    return figureOf(const_cast<PerformanceFigures&>(f), figure);
}

AirplaneProfile newAirplaneProfile(std::string name) {
    return {std::move(name), {}, {"ON", "ON", "ON", "OFF", "ON", "OFF"}};
}

} // namespace corvella
