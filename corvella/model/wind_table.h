// The winds aloft the pilot types in (or a forecast fills in): up to 20 station winds, kept in
// the order typed. The used entries form one block from entry 1; the first entry with an empty
// station ends the table.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace corvella {

struct WindEntry {
    std::string station; // 0 to 4 characters as typed; empty marks a free entry
    float direction = 0; // degrees true the wind blows from, a whole number 0 to 359
    float velocity = 0;  // knots, a whole number 1 to 199, or 0.1 for a calm wind
    // Filled in from a winds-aloft forecast for the present route, not typed by the pilot.
    bool fromForecast = false;
    bool operator==(const WindEntry&) const = default;
};

struct WindTable {
    static constexpr int capacity = 20;
    std::array<WindEntry, capacity> entries; // entry i is entries[i - 1]

    // The number of used entries: the index of the first free entry minus one.
    int count() const;
    bool empty() const { return entries[0].station.empty(); }
    WindEntry& entry(int number) { return entries[static_cast<std::size_t>(number - 1)]; }
    const WindEntry& entry(int number) const {
        return entries[static_cast<std::size_t>(number - 1)];
    }
    void clear() { entries = {}; }
};

// The station as stored: a four-letter identifier that begins with "K" and holds no blank and
// no digit loses the "K" (KABC becomes ABC); any other text is kept as typed.
std::string storedStation(std::string_view typed);

// A typed direction as stored: its whole part (rounded down), turned into 0 to 359, so that a
// direction of -5 is held as 355 and 360 as 0.
float storedDirection(float typed);

// A typed velocity as stored: its whole part (rounded down), a calm 0 becoming 0.1.
float storedVelocity(float typed);

// A stored direction as three digits with leading zeros: 5 is "005", 220 is "220".
std::string directionDigits(float direction);

} // namespace corvella
