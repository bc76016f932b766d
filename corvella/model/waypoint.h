// Waypoints as the route holds them: texts, converted to numbers only by the flight plan.
#pragma once

#include <array>
#include <string>

namespace corvella {

struct Waypoint {
    std::string ident;       // 4 characters, blank-filled, or 5
    std::string identPrefix; // "K" when a leading K was set aside by the lookup
    std::string latText;     // DD.MMd
    std::string lonText;     // DDD.MMd (or DD.MMd when typed)
    std::string varText;     // whole degrees, west positive
    std::string freqText;    // "-----" when none
    std::string elevText;    // "e" and the elevation, or five blanks
    bool operator==(const Waypoint&) const = default;
};

// The first five characters of prefix + identifier + four blanks.
std::string displayName(const Waypoint& waypoint);

struct Route {
    static constexpr int maxWaypoints = 20;
    // Slot 0 is always empty: the previous waypoint of slot 1.
    std::array<Waypoint, maxWaypoints + 1> waypoints;
    int count = 0;
    float cruiseAltitude = 5000;
    std::string fileName; // the route file it was loaded from
};

// Empties the identifiers and their K prefixes of slots 1 to 20.
void emptyIdentifiers(Route& route);

// One line of YOURDATA.DAT: six texts.
struct UserWaypointEntry {
    std::string identifier;
    std::string latitude;
    std::string longitude;
    std::string variation;
    std::string frequency;
    std::string elevation;
    bool operator==(const UserWaypointEntry&) const = default;
};

} // namespace corvella
