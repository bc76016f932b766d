// Hand-made routes and plans for the flight plan tests: fictional waypoints given as texts,
// run through the FLIGHT PLAN screen on a scripted PC.
#pragma once

#include <string>
#include <vector>

#include "corvella/flightplan/flight_plan_screen.h"
#include "corvella/flightplan/table_output.h"
#include "corvella/shell/planner_services.h"
#include "pc/scripted.h"

namespace corvella::testing {

struct WaypointTexts {
    std::string ident; // with a leading K set aside when it has one ("K" + 3 letters)
    std::string latText;
    std::string lonText;
    std::string varText;
    std::string freqText = "-----";
    std::string elevText = "     ";
};

inline Waypoint makeWaypoint(const WaypointTexts& texts) {
    Waypoint waypoint;
    if (texts.ident.size() == 4 && texts.ident[0] == 'K') {
        waypoint.identPrefix = "K";
        waypoint.ident = texts.ident.substr(1) + " ";
    } else {
        waypoint.ident =
            (texts.ident + "    ").substr(0, std::max<std::size_t>(4, texts.ident.size()));
    }
    waypoint.latText = texts.latText;
    waypoint.lonText = texts.lonText;
    waypoint.varText = texts.varText;
    waypoint.freqText = texts.freqText;
    waypoint.elevText = texts.elevText;
    return waypoint;
}

inline Route makeRoute(const std::vector<WaypointTexts>& waypoints, float cruiseAltitude) {
    Route route;
    route.count = static_cast<int>(waypoints.size());
    route.cruiseAltitude = cruiseAltitude;
    for (std::size_t k = 0; k < waypoints.size(); ++k)
        route.waypoints[k + 1] = makeWaypoint(waypoints[k]);
    return route;
}

// The figures of the demo airplane: 80/118 knots, 650/500 feet per minute, 53 gallons with
// 1.4 for taxi, burns of 10.5, 8.4 and 6 gallons per hour.
inline PlanFigures sampleFigures() {
    PlanFigures f;
    f.tasClimb = 80;
    f.tasCruise = 118;
    f.rateOfClimb = 650;
    f.rateOfDescent = 500;
    f.blockFuel = 53;
    f.fuelTaxi = 1.4f;
    f.burnClimb = 10.5f / 60;
    f.burnCruise = 8.4f / 60;
    f.burnDescent = 6.0f / 60;
    return f;
}

inline ProgramState planState(Route route, PlanFigures figures = sampleFigures()) {
    ProgramState state;
    state.presentAirplane.name = "SAMPLE.APL";
    state.presentAirplane.figures = figures;
    state.planFigures = figures;
    state.route = std::move(route);
    return state;
}

// A plan with the wind toggle given and the wind table holding the entries, from entry 1.
inline ProgramState windPlanState(Route route, const char* windToggle,
                                  const std::vector<WindEntry>& table) {
    ProgramState state = planState(std::move(route));
    state.flags.windToggle = windToggle;
    for (std::size_t i = 0; i < table.size(); ++i)
        state.windTable.entries[i] = table[i];
    return state;
}

// Collects a table as text lines, placed as the screen places them.
class RecordedTable : public TableOutput {
  public:
    void print(std::string_view text) override { lines.back() += text; }
    void lineEnd() override { lines.emplace_back(); }
    void moveToColumn(int column) override {
        std::string& line = lines.back();
        if (static_cast<int>(line.size()) >= column) lineEnd();
        lines.back().resize(static_cast<std::size_t>(column - 1), ' ');
    }
    bool ok() const override { return true; }
    std::vector<std::string> lines{""};
};

// The lines of a print-out, split at its CR LF line ends.
inline std::vector<std::string> printedLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Runs the FLIGHT PLAN screen until the script runs out (-1) or the screen is left; the
// screen it left to is kept.
struct FlightPlanRun : pc::testing::ScriptedMachine {
    int start(ProgramState& state) {
        return run([&](pc::Machine& m) { next = flightPlan(services.contextFor(m, state)); });
    }
    PlannerServices services;
    Screen next = Screen::restart;
};

} // namespace corvella::testing
