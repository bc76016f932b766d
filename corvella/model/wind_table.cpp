/*
 * Counts the used winds and brings typed values into their stored form.
 */
#include "corvella/model/wind_table.h"

#include <cmath>
#include <cstdio>

namespace corvella {

int WindTable::count() const {
    int used = 0;
    // The bound is tested first, so a full table gives 20 without reading past the array.
    while (used < capacity && !entries[static_cast<std::size_t>(used)].station.empty())
        ++used;
    return used;
}

std::string storedStation(std::string_view typed) {
    bool dropK = typed.size() == 4 && typed.front() == 'K' &&
                 typed.find_first_of(" 0123456789") == std::string_view::npos;
    return std::string(dropK ? typed.substr(1) : typed);
}

float storedDirection(float typed) {
    // fmod keeps the sign of its input, so -5 stays -5 here and needs the 360 added below.
    float reduced = std::fmod(std::floor(typed), 360.0f);
    // Adding 0 turns a -0 into 0.
    return reduced < 0 ? reduced + 360.0f : reduced + 0.0f;
}

float storedVelocity(float typed) {
    float whole = std::floor(typed);
    // Even 0.4 rounds down to 0 and becomes 0.1, which keeps a calm distinct from a speed of 0.
    return whole == 0 ? 0.1f : whole;
}

std::string directionDigits(float direction) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(direction));
    return digits;
}

} // namespace corvella
