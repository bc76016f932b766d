// The winds and temperatures aloft forecast as published in plain text (the "FB" product):
// a header with the basis time, the validity and the window of hours it is meant for, the FT
// line naming the levels, and one line per station with a group per level.
//
// The columns decide a group's level, never its place among the blank-separated words: a
// group belongs to the level whose number ends, on the FT line, in the column where the group
// ends. A high station has no groups for its low levels, so its first group stands further
// right.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forecast {

// A time as the product gives it: day of the month, hours and minutes, UTC.
struct DayTime {
    int day = 0;
    int hour = 0;
    int minute = 0;
    bool operator==(const DayTime&) const = default;
};

// Hours and minutes of the window of use; 24 00 may end it.
struct ClockTime {
    int hour = 0;
    int minute = 0;
    bool operator==(const ClockTime&) const = default;
};

// The wind of one level at one station.
struct LevelWind {
    float level = 0;                  // feet above mean sea level
    bool lightAndVariable = false;    // under 5 knots, no direction; direction and speed are 0
    float direction = 0;              // degrees true the wind blows from, 10 to 360
    float speed = 0;                  // knots, up to 199 (faster winds are given as 199)
    std::optional<float> temperature; // degrees Celsius
    bool operator==(const LevelWind&) const = default;
};

struct StationForecast {
    std::string ident; // as the product names it: "ABQ"
    int line = 0;      // its line in the text, from 1
    // The levels with a readable group, in ascending order; blank and bad groups are absent.
    std::vector<LevelWind> winds;
};

// A group in a level's column that is no wind: left out, and reported.
struct BadGroup {
    std::string station;
    float level = 0;
    std::string text;
    int line = 0;
};

// A line after the FT line that is not blank and not a station's line.
struct UnreadLine {
    int line = 0;
    std::string text;
};

struct Product {
    std::string heading; // the bulletin heading ("FBUS31 KWNO 212000"), or empty
    std::string name;    // the product's own name ("FD1US1"), or empty
    DayTime basis;       // DATA BASED ON
    DayTime valid;       // VALID
    ClockTime useFrom;   // FOR USE from ...
    ClockTime useTo;     // ... to, possibly on the next day
    // Above this level temperatures are negative and their sign is left out.
    float negativeAbove = 24000;
    std::vector<float> levels; // of the FT line, ascending
    std::vector<StationForecast> stations;
    std::vector<BadGroup> badGroups;
    std::vector<UnreadLine> unreadLines;

    const StationForecast* station(std::string_view ident) const;
};

struct ProductReading {
    std::optional<Product> product;
    std::string refusal; // why the text is not read as a product, when there is none
};

// Reads an FB product. A text without an FT line, with groups outside the columns of its
// levels, without its times, or without stations is refused whole; a group in the right
// column that is no wind (a letter, a direction that is neither 10 to 360 degrees nor a code
// of 100 knots or more) is left out and listed in badGroups.
ProductReading readProduct(std::string_view text);

// The group of a level decoded, or nothing for a bad group. Above negativeAbove the
// temperature's sign is left out: DDffTT.
std::optional<LevelWind> decodeGroup(std::string_view group, float level, float negativeAbove);

// Text from the file in double quotes, every byte outside printable ASCII as \xNN: how
// messages and listings show it, so that no byte of a file reaches a terminal as a control.
std::string quoted(std::string_view text);

} // namespace forecast
