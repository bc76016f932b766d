#include "corvella/flightplan/flight_plan_table.h"

#include <cmath>
#include <cstdio>

#include "pc/blanks.h"
#include "pc/numbers.h"

namespace corvella {

namespace {

// A figure that cannot be given shows dashes in its field, right-aligned like a figure, so
// that the columns stay and no figure looks valid that is not.
std::string dashes(std::size_t width, std::size_t count) {
    return std::string(width - count, ' ') + std::string(count, '-');
}

std::string digitsWithZeros(float value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*.0f", width, static_cast<double>(value));
    return buffer;
}

bool hasElevation(std::string_view elevText) {
    return elevText.size() >= 2 && elevText[1] != ' ';
}

std::string distanceText(const FlightPlanLeg& leg) {
    if (!std::isfinite(leg.planDistance)) return dashes(4, 3);
    return pc::numericFieldTemplate("####", {pc::roundHalfUp(leg.planDistance)});
}

std::string groundSpeedText(const FlightPlanLeg& leg) {
    if (leg.noSolution || !std::isfinite(leg.groundSpeed)) return dashes(4, 3);
    return pc::numericFieldTemplate("####", {leg.groundSpeed});
}

std::string latLonVarText(const Waypoint& waypoint) {
    return waypoint.latText + "/" + longitudeText(waypoint.lonText) + "/" +
           variationText(waypoint.varText);
}

const Waypoint& waypointAt(const Route& route, int k) {
    return route.waypoints[static_cast<std::size_t>(k)];
}

const FlightPlanLeg& legAt(const FlightPlan& plan, int i) {
    return plan.legs[static_cast<std::size_t>(i)];
}

using Text = std::optional<std::string>;

// One column of the table: its title in the head and the column it starts at, the column the
// field starts at and its width, and the field's text in the departure row, in the row of leg
// i (the row of waypoint i + 1) and in the totals row. No text leaves the field empty; an
// empty field at the end of a row is not written. A text wider than its field (a figure too
// large for it) pushes the fields after it to the right, as the fields are written one after
// the other with the blanks between them.
//
// Texts never run together: most fields start right after the one before, their own first
// position (a figure's leading blank) standing between the two, and a text that fills that
// position too (a distance of four digits, a time of ten hours or more, a figure in its "%"
// form) is written one blank further right, the rest of the row moving with it. Only the two
// fields that adjoin the one before by design (the frequency after the fix, the correction
// angle with its sign after the wind) follow it directly, unless that one ran over its width.
struct TableColumn {
    std::string_view title;
    int titleStart;
    int start;
    int width;
    Text (*departure)(const PlanTableSource& table);
    Text (*leg)(const PlanTableSource& table, int i);
    Text (*totals)(const PlanTableSource& table);
    bool adjoinsPrevious = false;
};

Text none(const PlanTableSource&) {
    return std::nullopt;
}

constexpr TableColumn columns[] = {
    {"FIX", 2, 2, 5,
     [](const PlanTableSource& t) -> Text { return displayName(waypointAt(t.route, 1)); },
     [](const PlanTableSource& t, int i) -> Text {
         return displayName(waypointAt(t.route, i + 1));
     },
     // The label runs on under FREQ.
     [](const PlanTableSource&) -> Text { return " TOTALS==>"; }},
    {"FREQ", 7, 7, 5,
     [](const PlanTableSource& t) -> Text {
         return frequencyText(waypointAt(t.route, 1).freqText);
     },
     [](const PlanTableSource& t, int i) -> Text {
         return frequencyText(waypointAt(t.route, i + 1).freqText);
     },
     [](const PlanTableSource&) -> Text { return ""; }, true},
    {"MC", 14, 14, 3, none,
     [](const PlanTableSource& t, int i) -> Text { return courseText(legAt(t.plan, i)); }, none},
    {"DIST", 18, 17, 4, none,
     [](const PlanTableSource& t, int i) -> Text { return distanceText(legAt(t.plan, i)); },
     [](const PlanTableSource& t) -> Text {
         return pc::numericFieldTemplate("####", {t.plan.totals.distance});
     }},
    {"ETE", 23, 21, 5, none,
     [](const PlanTableSource& t, int i) -> Text { return timeText(legAt(t.plan, i).legMinutes); },
     [](const PlanTableSource& t) -> Text { return timeText(t.plan.totals.minutes); }},
    {"ETA/ATA", 28, 27, 9, [](const PlanTableSource&) -> Text { return "OFF______"; },
     [](const PlanTableSource&, int) -> Text { return "____/____"; }, none},
    {"USED", 37, 36, 5, none,
     [](const PlanTableSource& t, int i) -> Text {
         return fuelField(legAt(t.plan, i).legFuel, t.flags);
     },
     [](const PlanTableSource& t) -> Text { return fuelField(t.plan.totals.fuelUsed, t.flags); }},
    {"FOB", 43, 42, 5,
     [](const PlanTableSource& t) -> Text { return fuelField(t.figures.blockFuel, t.flags); },
     [](const PlanTableSource& t, int i) -> Text {
         return fuelField(legAt(t.plan, i).fuelOnBoard, t.flags);
     },
     [](const PlanTableSource& t) -> Text {
         return fuelField(t.plan.totals.fuelOnBoard, t.flags);
     }},
    {"GS", 48, 47, 4, none,
     [](const PlanTableSource& t, int i) -> Text { return groundSpeedText(legAt(t.plan, i)); },
     [](const PlanTableSource& t) -> Text {
         const std::optional<float>& average = t.plan.totals.averageGroundSpeed;
         return " " + (average ? pc::numericFieldTemplate("###", {*average}) : dashes(3, 3));
     }},
    {"WIND", 52, 52, 5, [](const PlanTableSource& t) -> Text { return fixWindText(t.plan, 1); },
     [](const PlanTableSource& t, int i) -> Text { return fixWindText(t.plan, i + 1); }, none},
    {"WCA", 57, 57, 3, none,
     [](const PlanTableSource& t, int i) -> Text {
         return correctionAngleText(t.plan, legAt(t.plan, i));
     },
     none, true},
};

// Shown only with the LAT/LON/VAR toggle ON.
constexpr TableColumn latLonVarColumn = {
    "LAT/LON/VAR",
    64,
    61,
    18,
    [](const PlanTableSource& t) -> Text { return latLonVarText(waypointAt(t.route, 1)); },
    [](const PlanTableSource& t, int i) -> Text {
        return latLonVarText(waypointAt(t.route, i + 1));
    },
    none};

// The fields and the titles follow one another without overlapping, and no field or title
// ends past the last column.
constexpr bool columnsFitTheRow() {
    int fieldEnd = 1, titleEnd = 1;
    auto fits = [&](const TableColumn& column) {
        const bool inOrder = column.start >= fieldEnd && column.titleStart >= titleEnd;
        fieldEnd = column.start + column.width;
        titleEnd = column.titleStart + static_cast<int>(column.title.size());
        return inOrder && fieldEnd - 1 <= lastTableColumn && titleEnd - 1 <= lastTableColumn;
    };
    for (const TableColumn& column : columns)
        if (!fits(column)) return false;
    return fits(latLonVarColumn);
}
static_assert(columnsFitTheRow());

// The columns of the table as the flags show it, in order.
template <typename Visit> void forEachColumn(const PlannerFlags& flags, Visit visit) {
    for (const TableColumn& column : columns)
        visit(column);
    if (flags.latLonVarToggle == "ON") visit(latLonVarColumn);
}

// One row: each text at its field, after the blanks from the end of the field before it, and
// a blank more where it would run into the text before it.
template <typename TextOf>
void writeRow(TableOutput& out, const PlannerFlags& flags, TextOf textOf) {
    int end = 1;
    char lastWritten = ' ';
    bool lastRanOver = false;
    forEachColumn(flags, [&](const TableColumn& column) {
        Text text = textOf(column);
        if (!text) return;
        std::string blanks(static_cast<std::size_t>(column.start - end), ' ');
        const bool touches =
            blanks.empty() && lastWritten != ' ' && !text->empty() && text->front() != ' ';
        if (touches && (!column.adjoinsPrevious || lastRanOver)) blanks = " ";
        out.print(blanks);
        out.print(*text);
        if (!text->empty())
            lastWritten = text->back();
        else if (!blanks.empty())
            lastWritten = ' ';
        lastRanOver = text->size() > static_cast<std::size_t>(column.width);
        end = column.start + column.width;
    });
}

void writeTitles(TableOutput& out, const PlannerFlags& flags) {
    int end = 1;
    forEachColumn(flags, [&](const TableColumn& column) {
        out.print(std::string(static_cast<std::size_t>(column.titleStart - end), ' '));
        out.print(column.title);
        end = column.titleStart + static_cast<int>(column.title.size());
    });
}

void writeHead(TableOutput& out, const PlanTableSource& table) {
    const Route& route = table.route;
    out.print("  ");
    out.print(table.airplaneName);
    out.moveToColumn(29);
    out.print("*** FLIGHT PLAN ***");
    out.moveToColumn(67);
    out.print(pc::withoutTrailingBlanks(displayName(waypointAt(route, 1))));
    out.print(" to ");
    out.print(pc::withoutTrailingBlanks(displayName(waypointAt(route, route.count))));
    out.lineEnd();
    out.lineEnd();
    writeTitles(out, table.flags);
    out.lineEnd();
    out.lineEnd();
}

void writeDepartureRow(TableOutput& out, const PlanTableSource& table) {
    writeRow(out, table.flags, [&](const TableColumn& column) { return column.departure(table); });
    out.lineEnd();
    // Below the departure an empty elevation line still holds a blank.
    const Waypoint& departure = waypointAt(table.route, 1);
    out.print(hasElevation(departure.elevText) ? departure.elevText : " ");
}

void writeLegRow(TableOutput& out, const PlanTableSource& table, int i) {
    out.lineEnd();
    writeRow(out, table.flags, [&](const TableColumn& column) { return column.leg(table, i); });
    out.lineEnd();
    const Waypoint& fix = waypointAt(table.route, i + 1);
    if (hasElevation(fix.elevText)) out.print(fix.elevText);
}

void writeTotals(TableOutput& out, const PlanTableSource& table) {
    out.lineEnd();
    writeRow(out, table.flags, [&](const TableColumn& column) { return column.totals(table); });
}

} // namespace

std::string courseText(const FlightPlanLeg& leg) {
    if (!std::isfinite(leg.magneticCourse)) return dashes(3, 3);
    return digitsWithZeros(pc::roundHalfUp(leg.magneticCourse), 3);
}

std::string frequencyText(std::string_view freqText) {
    std::string text(freqText);
    if (text.size() >= 3 && text[2] == '.') text.insert(0, "1");
    if (text.size() == 4) text += ' ';
    return text;
}

std::string timeText(std::optional<float> minutes) {
    if (!minutes || !std::isfinite(*minutes) || *minutes < 0) return " -:--";
    const float m = *minutes;
    const float hours = std::floor(m / 60);
    if (hours >= 10000) return ">9999";
    char buffer[16];
    if (hours >= 100) {
        // Beyond the field's two hour digits: whole hours only, marked as such.
        std::snprintf(buffer, sizeof buffer, "%4.0fh", static_cast<double>(hours));
        return buffer;
    }
    const int h = static_cast<int>(hours);
    const int mm = static_cast<int>(m - hours * 60);
    if (m == 0) return " 0:00";
    if (h == 0)
        std::snprintf(buffer, sizeof buffer, "  :%02d", mm);
    else
        std::snprintf(buffer, sizeof buffer, "%2d:%02d", h, mm);
    return buffer;
}

std::string longitudeText(std::string_view lonText) {
    std::string text(lonText);
    if (!text.empty() && text.back() == ' ') text.resize(std::min<std::size_t>(text.size(), 6));
    if (text.size() == 6) text.insert(0, " ");
    return text;
}

std::string variationText(std::string_view varText) {
    float value = pc::numericValue(varText);
    std::string digits = pc::plainNumber(std::fabs(value));
    digits = digits.substr(1, digits.size() - 2);
    std::string text = (value < 0 ? "-" : "+") + digits;
    if (text.size() == 2) text.insert(0, " ");
    return text;
}

std::string fuelField(std::optional<float> gallons, const PlannerFlags& flags) {
    if (flags.fuelInPounds) {
        if (!gallons) return dashes(4, 2) + "#";
        float pounds = std::floor(*gallons * flags.fuelDensity + 0.5f);
        if (!std::isfinite(pounds)) return dashes(4, 2) + "#";
        return pc::numericFieldTemplate("####_#", {pounds});
    }
    if (!gallons || !std::isfinite(*gallons)) return " --.-";
    return pc::numericFieldTemplate("###.#", {*gallons});
}

std::string fixWindText(const FlightPlan& plan, int k) {
    if (!plan.windsMatched) return "00000";
    const float direction = plan.fixWindDirection[static_cast<std::size_t>(k)];
    const float speed = plan.fixWindSpeed[static_cast<std::size_t>(k)];
    const float variation = plan.positions[static_cast<std::size_t>(k)].variation;
    float d = std::floor(direction + variation + 0.5f);
    float s = std::floor(speed + 0.5f);
    if (!std::isfinite(d) || !std::isfinite(s)) return dashes(5, 5);
    if (d > 359) d -= 360;
    if (d < 1) d += 360;
    std::string text = digitsWithZeros(d, 3);
    if (s >= 0 && s <= 99)
        text += digitsWithZeros(s, 2);
    else
        text.append("%").append(
            pc::withoutTrailingBlanks(pc::plainNumber(s)).substr(s < 0 ? 0 : 1));
    return text;
}

std::string correctionAngleText(const FlightPlan& plan, const FlightPlanLeg& leg) {
    if (!plan.windsMatched) return "+00";
    const float angle = leg.windCorrectionAngle;
    if (leg.noSolution || !std::isfinite(angle)) return dashes(3, 3);
    const float rounded = std::floor(angle + 0.5f);
    return (angle < 0 ? "-" : "+") + digitsWithZeros(std::fabs(rounded), 2);
}

PlanTableSource planTableOf(const ProgramState& state) {
    return {state.presentAirplane.name, state.route, state.flightPlan, state.planFigures,
            state.flags};
}

bool writeFlightPlanTable(TableOutput& out, const PlanTableSource& table) {
    writeHead(out, table);
    if (!out.ok()) return false;
    writeDepartureRow(out, table);
    if (!out.ok()) return false;
    for (int i = 1; i < table.route.count; ++i) {
        writeLegRow(out, table, i);
        if (!out.ok()) return false;
        out.afterLegRows(i);
    }
    writeTotals(out, table);
    return out.ok();
}

} // namespace corvella
