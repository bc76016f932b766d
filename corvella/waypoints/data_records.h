// The records of the fixed-length navigation files converted to the texts a waypoint holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvella {

struct PositionTexts {
    std::string latText; // DD.MMd
    std::string lonText; // DDD.MMd
    std::string varText; // as stored, 3 characters
};

struct NavaidTexts {
    PositionTexts position;
    std::string freqText; // the 4 frequency bytes as stored
};

struct AirportTexts {
    PositionTexts position;
    std::string elevText; // "e" and the elevation in its shortest form
};

// A 21-byte navaid record. Nothing when it is short or its position fields are not all digits:
// such a record cannot be placed, and the flight plan must never compute with it.
std::optional<NavaidTexts> navaidTexts(std::string_view record);

// A 22-byte airport record, with the same refusal of a damaged position.
std::optional<AirportTexts> airportTexts(std::string_view record);

} // namespace corvella
