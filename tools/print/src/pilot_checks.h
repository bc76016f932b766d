// The checks a pilot makes of a plan before the flight, worked out from the figures of its
// print-out: fuel reserves, the VFR cruising altitude for the magnetic course, long legs.
#pragma once

#include <optional>

namespace print {

// Fuel for 30 minutes (day VFR) and 45 minutes (night VFR) at the cruise burn, in the unit of
// the burn per hour given (gallons or pounds).
struct FuelReserves {
    float day = 0;
    float night = 0;
};

FuelReserves reservesAt(float burnPerHour);

enum class FuelState {
    enough,            // at or above both reserves
    belowNightReserve, // at or above the day reserve only
    belowDayReserve,   // below both, still above zero
    exhausted,         // below zero: the plan runs dry before this fix
    unknown,           // the print-out gives no figure
};

FuelState fuelStateAt(std::optional<float> onBoard, const FuelReserves& reserves);

// The VFR cruising altitude rule: on a magnetic course of 000 to 179 odd thousands plus 500 ft,
// on 180 to 359 even thousands plus 500 ft. A course printed as 360 (rounded from 359.5 and
// more) belongs to the even half.
struct CruisingAltitudeCheck {
    bool fits = false;
    bool oddThousands = false; // what the course asks for
    float below = 0;           // the nearest altitudes of the right form, below (0 for none)
    float above = 0;           // and above
};

CruisingAltitudeCheck checkCruisingAltitude(float altitude, int magneticCourse);

inline constexpr int longLegMiles = 100;
bool isLongLeg(int distanceMiles);

} // namespace print
