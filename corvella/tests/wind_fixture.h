// Keys that type winds on the wind screens, for scenarios of WIND ENTRY and WIND TABLE.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "corvella/model/wind_table.h"

namespace corvella {

inline void PrintTo(const WindEntry& entry, std::ostream* out) {
    *out << '"' << entry.station << "\" " << entry.direction << '/' << entry.velocity;
}

} // namespace corvella

namespace corvella::testing {

struct TypedWind {
    std::string station;
    std::string direction;
    std::string velocity;
};

// The keys of the winds, each field ended by <RET>.
inline std::string windKeys(const std::vector<TypedWind>& winds) {
    std::string keys;
    for (const auto& wind : winds)
        keys += wind.station + "\r" + wind.direction + "\r" + wind.velocity + "\r";
    return keys;
}

// Stations S1 to Sn, entry i from 10 x i degrees at i knots.
inline std::vector<TypedWind> numberedWinds(int count) {
    std::vector<TypedWind> winds;
    for (int i = 1; i <= count; ++i)
        winds.push_back({"S" + std::to_string(i), std::to_string(10 * i), std::to_string(i)});
    return winds;
}

// From PRIMARY DEFAULTS with an empty table: <W>, the winds, then an empty identifier, which
// ends the entry on the WIND TABLE screen.
inline std::string openWithWinds(const std::vector<TypedWind>& winds) {
    return "W" + windKeys(winds) + (winds.size() < 20 ? "\r" : "");
}

} // namespace corvella::testing
