// The performance and fuel figures of one aeroplane and its data-file toggles.
#pragma once

#include <array>
#include <string>

namespace corvella {

// The nine figures, in the units they are held in: speeds in knots, rates in feet per minute,
// fuel in US gallons, burns in US gallons per minute.
struct PerformanceFigures {
    float tasClimb = 0;
    float tasCruise = 0;
    float rateOfClimb = 0;
    float rateOfDescent = 0;
    float blockFuel = 0;
    float fuelTaxi = 0;
    float burnClimb = 0;
    float burnCruise = 0;
    float burnDescent = 0;
    bool operator==(const PerformanceFigures&) const = default;
};

// The figures the present plan computes with: copies of the airplane's, changed for one plan
// by the OPTIONS menu.
using PlanFigures = PerformanceFigures;

// The figure letters A to I of the screens, in file order.
enum class Figure {
    tasClimb,
    tasCruise,
    rateOfClimb,
    rateOfDescent,
    blockFuel,
    fuelTaxi,
    burnClimb,
    burnCruise,
    burnDescent
};

float& figureOf(PerformanceFigures& figures, Figure figure);
float figureOf(const PerformanceFigures& figures, Figure figure);

struct AirplaneProfile {
    std::string name;
    PerformanceFigures figures;
    // J Lat/Lon/Var, K NAVAIDS.DAT, L AIRPORT1.DAT, M AIRPORTX.DAT, N YOURDATA.DAT,
    // O Write YOURDATA.DAT: "ON" or "OFF".
    std::array<std::string, 6> toggles;
    bool operator==(const AirplaneProfile&) const = default;
};

// A profile as EDIT MODE creates it: all figures 0 and the toggles as normally set.
AirplaneProfile newAirplaneProfile(std::string name);

} // namespace corvella
