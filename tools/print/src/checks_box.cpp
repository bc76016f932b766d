/*
 * Writes the checks of a plan as lines of text for a box: fuel at each fix, cruising altitude and
 * length of each leg, fixes that could not be placed, and the data cycle. Each part adds to the
 * same list in a fixed order and wraps to the same width. The rules themselves come from the pilot
 * checks; the code here chooses units and words. A figure missing from the print-out is shown as
 * unknown or left out.
 */
#include "checks_box.h"

#include "pilot_checks.h"
#include "text_lines.h"

#include "pc/cp437.h"

#include <algorithm>
#include <cstdio>

namespace print {

namespace {

// The pattern must take exactly one double; a result longer than 63 characters is cut.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string nameOf(const PrintedFix& fix) {
    return pc::cp437ToUtf8(fix.name);
}

std::string fuelMark(FuelState state) {
    switch (state) {
    case FuelState::enough:
        return "ok";
    case FuelState::belowNightReserve:
        return "below 45 min";
    case FuelState::belowDayReserve:
        return "below 30 min";
    case FuelState::exhausted:
        return "FUEL EXHAUSTED";
    case FuelState::unknown:
        // Leaves the switch for the text after it, so an unknown state is not taken for enough
        // fuel.
        break;
    }
    return "not known";
}

void addFuelChecks(std::vector<std::string>& lines, const FlightPlanPrintOut& plan,
                   std::size_t width) {
    // The unit settles both the burn and the decimals: whole pounds, but tenths of a gallon. The
    // burn, the reserves and the fuel on board must be in the same unit to be compared.
    bool pounds = plan.fuelUnit == FuelUnit::pounds;
    const char* unit = pounds ? "lb" : "gal";
    const char* amount = pounds ? "%.0f" : "%.1f";
    float burn = pounds ? plan.figures.burnCruisePph : plan.figures.burnCruiseGph;
    FuelReserves reserves = reservesAt(burn);
    addWrapped(lines,
               "Fuel on board at each fix against the reserve at the cruise burn of " +
                   format(amount, burn) + " " + unit + "/h: 30 min (day VFR) " +
                   format(amount, reserves.day) + " " + unit + ", 45 min (night VFR) " +
                   format(amount, reserves.night) + " " + unit + ".",
               width);
    std::vector<std::string> entries;
    for (const PrintedFix& fix : plan.fixes) {
        // Figures are aligned on the right in 7 places, so "12.5" gets 3 blanks before it. The min
        // keeps a longer figure from wrapping the unsigned subtraction.
        std::string figure = fix.fuelOnBoard ? format(amount, *fix.fuelOnBoard) : "--";
        entries.push_back(padded(nameOf(fix), 5) + " " +
                          std::string(7 - std::min<std::size_t>(7, figure.size()), ' ') + figure +
                          " " + fuelMark(fuelStateAt(fix.fuelOnBoard, reserves)));
    }
    addGrid(lines, entries, width);
}

void addAltitudeChecks(std::vector<std::string>& lines, const FlightPlanPrintOut& plan,
                       std::size_t width) {
    const float altitude = plan.figures.cruiseAltitude;
    // A cruise altitude of 0 would otherwise be marked wrong or right against a rule that has no
    // meaning for it.
    if (altitude <= 0) {
        addWrapped(lines,
                   "Cruise altitude 0 ft: the climb is left out of the plan, so there is no "
                   "cruising altitude to check.",
                   width);
        return;
    }
    addWrapped(lines,
               "Cruising altitude " + format("%.0f", altitude) +
                   " ft against the VFR rule by magnetic course (000-179 odd thousands + 500 ft, "
                   "180-359 even thousands + 500 ft). A reminder only: the rule holds from 3000 ft "
                   "above the ground, and the terrain is not known here.",
               width);
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < plan.legs.size(); ++i) {
        const PrintedLeg& leg = plan.legs[i];
        // Leg i joins fix i to fix i + 1, so the plan must have one more fix than it has legs.
        std::string entry =
            nameOf(plan.fixes[i]) + "-" + nameOf(plan.fixes[i + 1]) + " " + leg.course;
        std::optional<int> course = leg.courseDegrees();
        // A leg whose course gives no number is still listed, so the reader sees that it was not
        // checked.
        if (!course) {
            entries.push_back(entry + " no course");
            continue;
        }
        CruisingAltitudeCheck check = checkCruisingAltitude(altitude, *course);
        if (check.fits) {
            entries.push_back(entry + " ok");
            continue;
        }
        // A value of 0 or less means that no lower altitude is offered. With 5500 below and 7500
        // above the entry ends "WRONG: 5500 or 7500"; without a lower one it names the higher
        // alone.
        std::string instead = check.below > 0 ? format("%.0f", check.below) + " or " : "";
        entries.push_back(entry + " WRONG: " + instead + format("%.0f", check.above));
    }
    addGrid(lines, entries, width);
}

void addLongLegs(std::vector<std::string>& lines, const FlightPlanPrintOut& plan,
                 std::size_t width) {
    std::string list;
    for (std::size_t i = 0; i < plan.legs.size(); ++i) {
        std::optional<int> miles = plan.legs[i].distanceMiles();
        // A leg without a readable distance is passed over, so "none" speaks for the legs whose
        // distance is known.
        if (!miles || !isLongLeg(*miles)) continue;
        list += (list.empty() ? " " : ", ") + nameOf(plan.fixes[i]) + "-" +
                nameOf(plan.fixes[i + 1]) + " " + std::to_string(*miles) + " NM";
    }
    addWrapped(lines,
               "Legs longer than " + std::to_string(longLegMiles) +
                   " NM:" + (list.empty() ? " none" : list) + ".",
               width);
}

} // namespace

std::vector<std::string> checkLines(const FlightPlanPrintOut& plan,
                                    const std::vector<FixPlace>& places,
                                    const std::vector<std::string>& dataCycle, std::size_t width) {
    std::vector<std::string> lines;
    addFuelChecks(lines, plan, width);
    addAltitudeChecks(lines, plan, width);
    addLongLegs(lines, plan, width);
    // places runs parallel to the plan's fixes, and the index into one is used for the other.
    for (std::size_t i = 0; i < places.size(); ++i)
        if (!places[i].position)
            addWrapped(lines,
                       "NOT PLACED, no line drawn to it: " + nameOf(plan.fixes[i]) + ": " +
                           pc::cp437ToUtf8(places[i].whyNotPlaced) + ".",
                       width);
    // The sentences are joined before wrapping so that they flow as one paragraph; with none
    // given, no line is added.
    std::string data;
    for (const std::string& sentence : dataCycle)
        data += (data.empty() ? "" : " ") + sentence;
    if (!data.empty()) addWrapped(lines, data, width);
    return lines;
}

} // namespace print
