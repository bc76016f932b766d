#include "corvella/flightplan/flight_plan_table.h"

#include <cmath>
#include <cstdio>

#include "corvella/flightplan/leg_log.h"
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

std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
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

void writeHead(TableOutput& out, const ProgramState& state) {
    const Route& route = state.route;
    out.print("  ");
    out.print(state.presentAirplane.name);
    out.moveToColumn(29);
    out.print("*** FLIGHT PLAN ***");
    out.moveToColumn(67);
    out.print(withoutTrailingBlanks(displayName(waypointAt(route, 1))));
    out.print(" to ");
    out.print(withoutTrailingBlanks(displayName(waypointAt(route, route.count))));
    out.lineEnd();
    out.lineEnd();
    out.print(" FIX  FREQ   MC  DIST ETE  ETA/ATA  USED  FOB  GS  WIND WCA");
    if (state.flags.latLonVarToggle == "ON") out.print("    LAT/LON/VAR");
    out.lineEnd();
    out.lineEnd();
}

void writeDepartureRow(TableOutput& out, const ProgramState& state) {
    const Waypoint& departure = waypointAt(state.route, 1);
    out.print(" ");
    out.print(displayName(departure));
    out.print(frequencyText(departure.freqText));
    out.print("               OFF______      ");
    out.print(fuelField(state.planFigures.blockFuel, state.flags));
    out.print(" ");
    out.print("    ");
    out.print(fixWindText(state.flightPlan, 1));
    if (state.flags.latLonVarToggle == "ON") {
        out.print("    ");
        out.print(latLonVarText(departure));
    }
    out.lineEnd();
    out.print(hasElevation(departure.elevText) ? departure.elevText : " ");
}

void writeLegRow(TableOutput& out, const ProgramState& state, int i) {
    const FlightPlan& plan = state.flightPlan;
    const FlightPlanLeg& leg = plan.legs[static_cast<std::size_t>(i)];
    const Waypoint& fix = waypointAt(state.route, i + 1);
    out.lineEnd();
    out.print(" ");
    out.print(displayName(fix));
    out.print(frequencyText(fix.freqText));
    out.print("  ");
    out.print(courseText(leg));
    out.print(distanceText(leg));
    out.print(timeText(leg.legMinutes));
    out.print(" ____/____");
    out.print(fuelField(leg.legFuel, state.flags));
    out.print(" ");
    out.print(fuelField(leg.fuelOnBoard, state.flags));
    out.print(groundSpeedText(leg));
    out.print(" ");
    out.print(fixWindText(plan, i + 1));
    out.print(correctionAngleText(plan, leg));
    if (state.flags.latLonVarToggle == "ON") {
        out.print(" ");
        out.print(latLonVarText(fix));
    }
    out.lineEnd();
    if (hasElevation(fix.elevText)) out.print(fix.elevText);
}

void writeTotals(TableOutput& out, const ProgramState& state) {
    const FlightPlanTotals& totals = state.flightPlan.totals;
    out.lineEnd();
    out.print("  TOTALS==>");
    out.print(pc::numericFieldTemplate("     ####", {totals.distance}));
    out.print(timeText(totals.minutes));
    out.print("          ");
    out.print(fuelField(totals.fuelUsed, state.flags));
    out.print(" ");
    out.print(fuelField(totals.fuelOnBoard, state.flags));
    out.print(" ");
    out.print(totals.averageGroundSpeed
                  ? pc::numericFieldTemplate("###", {*totals.averageGroundSpeed})
                  : dashes(3, 3));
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
        text += "%" + withoutTrailingBlanks(pc::plainNumber(s)).substr(s < 0 ? 0 : 1);
    return text;
}

std::string correctionAngleText(const FlightPlan& plan, const FlightPlanLeg& leg) {
    if (!plan.windsMatched) return "+00";
    const float angle = leg.windCorrectionAngle;
    if (leg.noSolution || !std::isfinite(angle)) return dashes(3, 3);
    const float rounded = std::floor(angle + 0.5f);
    return (angle < 0 ? "-" : "+") + digitsWithZeros(std::fabs(rounded), 2);
}

bool writeFlightPlanTable(TableOutput& out, ProgramState& state) {
    computeLegLog(state.flightPlan, state.route, state.planFigures);
    writeHead(out, state);
    if (!out.ok()) return false;
    writeDepartureRow(out, state);
    if (!out.ok()) return false;
    for (int i = 1; i < state.route.count; ++i) {
        writeLegRow(out, state, i);
        if (!out.ok()) return false;
        out.afterLegRows(i);
    }
    writeTotals(out, state);
    return out.ok();
}

} // namespace corvella
