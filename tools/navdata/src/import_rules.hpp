// Rules every import of the table follows, whatever its sources.
#pragma once

#include "ourairports.hpp"
#include "wmm.hpp"

#include <string>

namespace navdata {

// An OurAirports entry and a facility of another source are the same only when their
// identifiers agree and they lie this close (an identifier is not unique across countries).
inline constexpr double sameFacilityNm = 10;

// Decimal degrees as the table holds them.
std::string degreesText(double value);

// North latitudes and west longitudes: the positions the records can hold.
bool inHoldableQuadrant(double lat, double lon);

// The variation of the table at a position: whole degrees, west positive, at sea level.
std::string variationText(const MagneticModel& model, double date, double lat, double lon);

// The state of an OurAirports entry: its region without "US-", or PR and VI.
std::string stateOf(const OurAirport& airport);

// small_airport, medium_airport, large_airport.
bool isOpenLandType(const std::string& type);

} // namespace navdata
