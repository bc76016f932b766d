/*
 * Gives the fixes of a printed plan their positions, and a reason where one cannot be placed.
 * placeFixes looks up all the names at once, then goes through the fixes: a printed position wins,
 * else the one from the data files if frequency and elevation agree with the print-out. After that
 * the printed legs are used as a cross-check, with legFigures recomputing course and distance
 * between neighbours. Positions from the data files that fail this check are withdrawn at the end.
 */
#include "fix_places.h"

#include "corvella/flightplan/flight_plan_table.h"
#include "corvella/flightplan/leg_geometry.h"
#include "corvella/model/position_degrees.h"
#include "pc/blanks.h"
#include "pc/numbers.h"

#include <cmath>

namespace print {

namespace {

std::string trailingBlanksCut(std::string_view text) {
    return std::string(pc::withoutTrailingBlanks(text));
}

std::string legText(int course, int distance) {
    char text[32];
    std::snprintf(text, sizeof text, "%03d %d NM", course, distance);
    return text;
}

} // namespace

// The second character decides: "e450" is kept, while an "e" followed by a blank, or a text
// shorter than two characters, counts as no elevation.
std::string elevationLine(const std::string& elevText) {
    return elevText.size() >= 2 && elevText[1] != ' ' ? trailingBlanksCut(elevText) : "";
}

corvella::PositionDegrees positionOf(const std::string& latText, const std::string& lonText,
                                     const std::string& varText) {
    return {corvella::toDecimalDegrees(latText), corvella::toDecimalDegrees(lonText),
            pc::numericValue(varText)};
}

// A plan of one leg is set up for the planner's own geometry, with positions in slots 1 and 2 and
// the result in leg 1. Figures that are not finite are refused before the conversion to int, which
// would be undefined for them.
std::optional<LegFigures> legFigures(const corvella::PositionDegrees& from,
                                     const corvella::PositionDegrees& to) {
    corvella::FlightPlan plan;
    plan.positions[1] = from;
    plan.positions[2] = to;
    corvella::computeLegGeometry(plan, 1);
    const corvella::FlightPlanLeg& leg = plan.legs[1];
    if (leg.noSolution || !std::isfinite(leg.magneticCourse) || !std::isfinite(leg.planDistance))
        return std::nullopt;
    return LegFigures{static_cast<int>(pc::roundHalfUp(leg.magneticCourse)),
                      static_cast<int>(pc::roundHalfUp(leg.planDistance))};
}

std::vector<FixPlace> placeFixes(const FlightPlanPrintOut& plan, DataFiles& data) {
    std::vector<std::string> names;
    for (const PrintedFix& fix : plan.fixes)
        names.push_back(fix.name);
    std::vector<std::optional<FoundFix>> found = data.lookUpRoute(names);

    std::vector<FixPlace> places(plan.fixes.size());
    for (std::size_t i = 0; i < plan.fixes.size(); ++i) {
        const PrintedFix& fix = plan.fixes[i];
        FixPlace& place = places[i];
        const std::optional<FoundFix>& file = found[i];
        if (fix.position) {
            place.position =
                positionOf(fix.position->latText, fix.position->lonText, fix.position->varText);
            place.source = PlaceSource::printOut;
            // The printed position stands whatever the files say; the kind of facility is taken
            // over just when the files hold the same latitude and longitude, since the same name
            // may belong to another facility.
            if (file && file->waypoint.latText == fix.position->latText &&
                corvella::longitudeText(file->waypoint.lonText) == fix.position->lonText) {
                place.kind = file->kind;
                place.airportFile = file->airportFile;
            }
            continue;
        }
        if (!file) {
            place.whyNotPlaced = "no LAT/LON printed, and no data file knows " + fix.name;
            continue;
        }
        const corvella::Waypoint& w = file->waypoint;
        std::string frequency = trailingBlanksCut(corvella::frequencyText(w.freqText));
        // Both sides are brought to the printed form before comparing, so blanks at the end of the
        // file's texts do not make a difference.
        if (frequency != fix.frequency || elevationLine(w.elevText) != fix.elevation) {
            place.whyNotPlaced =
                "the data files hold another " + fix.name + " (frequency " + frequency +
                ", elevation " +
                (elevationLine(w.elevText).empty() ? "none" : elevationLine(w.elevText).substr(1)) +
                ") than the one printed";
            continue;
        }
        place.position = positionOf(w.latText, w.lonText, w.varText);
        place.source = PlaceSource::dataFiles;
        place.kind = file->kind;
        place.airportFile = file->airportFile;
    }

    // A leg between two placed fixes must come out as printed; where it does not, a fix placed
    // through the data files is not where the planner had it.
    std::vector<std::string> misplaced(places.size());
    // Leg i runs from fix i to fix i + 1, because the departure row adds a fix but no leg. Legs
    // with an unplaced end, or printed with dashes for course or distance, cannot be checked and
    // are passed over.
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        if (!places[i].position || !places[i + 1].position) continue;
        const PrintedLeg& printed = plan.legs[i];
        std::optional<int> course = printed.courseDegrees();
        std::optional<int> distance = printed.distanceMiles();
        if (!course || !distance) continue;
        std::optional<LegFigures> figures =
            legFigures(*places[i].position, *places[i + 1].position);
        // Both figures must be equal after rounding: a leg printed as 045 38 NM that comes out as
        // 045 39 NM counts as off.
        if (figures && *figures == LegFigures{*course, *distance}) continue;
        std::string why =
            "the data files place it off the printed leg " + plan.fixes[i].name + "-" +
            plan.fixes[i + 1].name + " " + legText(*course, *distance) +
            (figures ? " (they give " + legText(figures->course, figures->distance) + ")" : "");
        // Either end may be the wrong one, so both are marked if they came from the data files; a
        // printed position is not doubted. A fix off on two legs keeps the reason of the first.
        for (std::size_t end : {i, i + 1})
            if (places[end].source == PlaceSource::dataFiles && misplaced[end].empty())
                misplaced[end] = why;
    }
    // Positions are withdrawn after all the legs have been compared. Doing it inside the loop
    // above would take away an end that the next leg still needs for its check.
    for (std::size_t i = 0; i < places.size(); ++i)
        if (!misplaced[i].empty()) {
            places[i].position.reset();
            places[i].source = PlaceSource::none;
            places[i].whyNotPlaced = misplaced[i];
        }
    return places;
}

} // namespace print
