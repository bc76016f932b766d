/*
 * Turns a decoded forecast into the text the program prints. The functions keep no state and write
 * nothing themselves: each returns finished lines, which the caller joins. windText gives a wind
 * the same form in the level table, the altitude lines and the waypoint lines. Columns are made by
 * padding each cell to a fixed width, and the blanks this leaves at the end of a line are then cut
 * off.
 */
#include "listing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "forecast/product_times.h"

namespace winds {

namespace {

using forecast::LevelReach;

// Thirteen characters hold "light var +16" exactly; "280/111 -46" takes eleven.
constexpr std::size_t cellWidth = 13;
constexpr std::size_t lineWidth = 80;
// With a blank before each cell a level takes 14 columns: (80 - 4) / 14 gives 5, and a full line
// is 4 + 5 * 14 = 74 wide.
constexpr std::size_t identWidth = 4;
// As many levels side by side as an 80-column line holds: five.
constexpr std::size_t levelsPerBlock = (lineWidth - identWidth) / (1 + cellWidth);
constexpr std::size_t unreadLinesShown = 5;
constexpr std::size_t unreadTextShown = 30;

// The integer part of x + 0.5, as every figure of the suite is rounded.
int rounded(float x) {
    // floor and not a bare cast, which would cut towards zero: -7.6 becomes floor(-7.1) = -8,
    // where the cast would give -7. Halves go up, so -2.5 gives -2.
    return static_cast<int>(std::floor(x + 0.5f));
}

// Fills up but never cuts: a text longer than the width stays whole and pushes the rest of its
// line to the right.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

std::string withoutTrailingBlanks(std::string line) {
    // For a line of blanks only, find_last_not_of gives npos; adding 1 wraps it to 0 and the whole
    // line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string feetText(float feet) {
    return std::to_string(rounded(feet));
}

// The note is empty for a wind within the station's levels; the caller then trims the blank it put
// before it.
std::string reachNote(const forecast::AltitudeWind& wind) {
    switch (wind.reach) {
    case LevelReach::belowLowest:
        return "below its lowest level, " + feetText(wind.lowerLevel) + " ft";
    case LevelReach::aboveHighest:
        return "above its highest level, " + feetText(wind.upperLevel) + " ft";
    default:
        return "";
    }
}

} // namespace

std::string windText(const forecast::Wind& wind) {
    char text[32];
    if (wind.lightAndVariable) {
        std::snprintf(text, sizeof text, "light var");
    } else {
        int direction = rounded(wind.direction);
        // North is written 360, not 000. The test comes after the rounding, so that 0.4 degrees,
        // rounded to 0, is north too.
        if (direction == 0) direction = 360;
        std::snprintf(text, sizeof text, "%03d/%02d", direction, rounded(wind.speed));
    }
    std::string result = text;
    if (wind.temperature) {
        // The sign is always printed and the figure has at least two digits: 7 gives "+07", -8
        // gives "-08". The buffer can be used again because result already holds a copy of the
        // wind.
        std::snprintf(text, sizeof text, " %+03d", rounded(*wind.temperature));
        result += text;
    }
    return result;
}

std::string headingLines(const forecast::LoadedProduct& loaded) {
    const forecast::Product& product = loaded.product;
    std::string name = product.name;
    // The two blanks go in only between a name and a heading; the default title serves when both
    // are empty.
    if (!product.heading.empty()) name += (name.empty() ? "" : "  ") + product.heading;
    if (name.empty()) name = "Winds-aloft forecast";
    const forecast::ProductTimes& times = loaded.times;
    return name + "\n" + "Data based on " + forecast::dayTimeText(times.basis) + ", valid " +
           forecast::dayTimeText(times.valid) + ", for use " +
           forecast::dayTimeText(times.useFrom) + " to " + forecast::dayTimeText(times.useTo) +
           "\n" +
           "(UTC, the day of the month first). Direction true/speed in knots, temperature\n"
           "in degrees C; light var: light and variable, under 5 knots\n";
}

namespace {

// The levels first to first + count - 1 of the FT line, one line per station.
std::string levelBlock(const forecast::Product& product,
                       const std::vector<const forecast::StationForecast*>& stations,
                       std::size_t first, std::size_t count) {
    // first + count must not pass the end of the levels; levelTable sees to that.
    const auto levels = std::span(product.levels).subspan(first, count);
    std::string table = "FT  ";
    for (float level : levels)
        table += " " + padded(feetText(level), cellWidth);
    table = withoutTrailingBlanks(table) + "\n";
    for (const forecast::StationForecast* station : stations) {
        std::string line = padded(station->ident, identWidth);
        for (float level : levels) {
            std::string cell;
            // Levels are compared exactly, so a wind must carry the very value of the FT line. A
            // station without a wind for the level leaves the cell empty.
            for (const forecast::LevelWind& wind : station->winds)
                if (wind.level == level) cell = windText(forecast::windOf(wind));
            // Looked up after the winds, so that a bad group takes the cell over. It is matched by
            // the line of the product its station stands on, not by the identifier.
            for (const forecast::BadGroup& bad : product.badGroups)
                if (bad.line == station->line && bad.level == level)
                    cell = "bad " + forecast::quoted(bad.text);
            line += " " + padded(cell, cellWidth);
        }
        table += withoutTrailingBlanks(line) + "\n";
    }
    return table;
}

} // namespace

std::string levelTable(const forecast::Product& product,
                       const std::vector<const forecast::StationForecast*>& stations) {
    std::string table;
    for (std::size_t first = 0; first < product.levels.size(); first += levelsPerBlock) {
        if (first > 0) table += "\n";
        // The last block may be shorter: nine levels make one block of 5 and one of min(5, 9 - 5)
        // = 4.
        table += levelBlock(product, stations, first,
                            std::min(levelsPerBlock, product.levels.size() - first));
    }
    return table;
}

std::string altitudeLines(const std::vector<const forecast::StationForecast*>& stations,
                          float altitude) {
    std::string lines = "Winds at " + feetText(altitude) + " ft\n";
    for (const forecast::StationForecast* station : stations) {
        std::string line = padded(station->ident, 4) + " ";
        if (auto wind = forecast::windAt(*station, altitude))
            line += padded(windText(wind->wind), cellWidth) + " " + reachNote(*wind);
        else
            line += "no forecast";
        lines += withoutTrailingBlanks(line) + "\n";
    }
    return lines;
}

std::string nearLine(std::string_view ident, bool located,
                     const std::optional<forecast::PointWind>& wind) {
    std::string line = "Near " + std::string(ident) + ": ";
    // A waypoint the data files don't know may still have a wind, so only the lack of both ends
    // here; the next test is for one that is known but has no wind.
    if (!wind && !located) return line + "not in the data files, and no station of its name\n";
    if (!wind)
        return line + "no station of its name, and none with a forecast within " +
               std::to_string(rounded(forecast::nearbyWithinNm)) + " NM\n";
    line += windText(wind->wind);
    // The first entry is read without a check: a wind from the waypoint's own station must list
    // that station.
    if (wind->ownStation) return line + " from its own station " + wind->stations[0].ident + "\n";
    line += " from";
    for (std::size_t i = 0; i < wind->stations.size(); ++i) {
        const forecast::StationShare& share = wind->stations[i];
        line += (i == 0 ? " " : ", ") + share.ident + " (" +
                std::to_string(rounded(share.distanceNm)) + " NM, " +
                std::to_string(rounded(share.share * 100)) + "%)";
    }
    return line + "\n";
}

std::string summaryLines(const forecast::Product& product) {
    // Counts the stations of the whole product, also when only some of them were asked for.
    std::size_t count = product.stations.size();
    std::string lines = std::to_string(count) + (count == 1 ? " station; " : " stations; ");
    if (product.badGroups.empty()) {
        lines += "no bad groups\n";
    } else {
        std::size_t bad = product.badGroups.size();
        lines += std::to_string(bad) + (bad == 1 ? " bad group" : " bad groups") + " left out:";
        for (std::size_t i = 0; i < bad; ++i) {
            const forecast::BadGroup& group = product.badGroups[i];
            lines += (i == 0 ? " " : ", ") + group.station + " " + feetText(group.level) + " " +
                     forecast::quoted(group.text);
        }
        lines += "\n";
    }
    if (!product.unreadLines.empty()) {
        std::size_t unread = product.unreadLines.size();
        lines += std::to_string(unread) + (unread == 1 ? " line" : " lines") + " not read:";
        // At most five lines are quoted, each cut to 30 characters; the dots stand outside the
        // quotes, so they can't be taken for text of the product. Seven unread lines end in "and 2
        // more".
        for (std::size_t i = 0; i < std::min(unread, unreadLinesShown); ++i) {
            const forecast::UnreadLine& line = product.unreadLines[i];
            lines += (i == 0 ? " " : ", ") + std::to_string(line.line) + " " +
                     forecast::quoted(line.text.substr(0, unreadTextShown)) +
                     (line.text.size() > unreadTextShown ? "..." : "");
        }
        if (unread > unreadLinesShown)
            lines += " and " + std::to_string(unread - unreadLinesShown) + " more";
        lines += "\n";
    }
    return lines;
}

} // namespace winds
