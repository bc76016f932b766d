// Runs the planner's own plan computation and print-out over the cases of a case file (the
// input of flight_plan_reference.py) and writes the figures in the reference's output form,
// so that compare_with_reference.py can set the two side by side. A test-support tool, not
// part of the test suite; built by hand against a build tree, for example:
//
//   g++ -std=c++20 -fsanitize=address,undefined -I. corvella/tests/reference/plan_dump.cpp \
//       build-af/corvella/libcorvella_core.a build-af/formats/libcorvella_formats.a \
//       build-af/pc/libpc_scripted.a build-af/pc/libpc.a -o build-af/plan_dump
//   build-af/plan_dump cases.txt > actual.txt
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "corvella/flightplan/flight_plan_printout.h"
#include "corvella/flightplan/leg_geometry.h"
#include "corvella/flightplan/plan_progress_screen.h"
#include "corvella/winds/table_winds.h"
#include "pc/scripted.h"

namespace {

using namespace corvella;

// Gathers one case while its lines are read. main() replaces it at each "case" line and hands it
// to runCase() at "end".
struct Case {
    std::string name;
    ProgramState state;
    std::string airplane = "SAMPLE";
    int windCount = 0;
};

// getline reports nothing after a final separator, so the empty last field is added by hand:
// "a|b|" gives "a", "b" and "". An empty text gives no fields at all.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, '|'))
        parts.push_back(part);
    if (!text.empty() && text.back() == '|') parts.emplace_back();
    return parts;
}

// Nine significant digits are enough to tell any two floats apart, so rounding in the output
// cannot hide a difference from the reference.
std::string g(float value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string g(std::optional<float> value) {
    return value ? g(*value) : "none";
}

// The figures come from the finished plan and the page from the bytes sent to the scripted
// printer, so both outputs of one run are compared.
void runCase(Case& c) {
    ProgramState& state = c.state;
    state.presentAirplane.name = c.airplane;
    pc::testing::ScriptedMachine machine;
    // The keys have to be queued before run(), because the code inside it has nobody to press
    // <RET>.
    for (int k = 0; k < 5; ++k)
        machine.type("\r");
    machine.run([&](pc::Machine& m) {
        // The order matters: the positions are converted from the waypoint texts first, the plan
        // is computed from them, and the print-out reads the state that the computation has filled
        // in.
        convertPositions(state.flightPlan, state.route);
        TableWinds winds(state.windTable);
        computeFlightPlanOnScreen(m.console, state, winds);
        printFlightPlan(m.printer, planTableOf(state));
    });
    const FlightPlan& plan = state.flightPlan;
    std::cout << "case " << c.name << "\n";
    std::cout << "climb " << g(plan.climbMinutes) << " matched " << plan.windsMatched << "\n";
    const int n = state.route.count;
    for (int k = 1; k <= n; ++k)
        std::cout << "fix " << k << " " << g(plan.fixWindDirection[k]) << " "
                  << g(plan.fixWindSpeed[k]) << "\n";
    // Fixes and legs both count from 1, and n fixes are joined by n - 1 legs.
    for (int i = 1; i < n; ++i) {
        const FlightPlanLeg& leg = plan.legs[i];
        std::cout << "leg " << i << " " << g(leg.planDistance) << " " << g(leg.magneticCourse)
                  << " " << g(leg.groundSpeed) << " " << g(leg.windCorrectionAngle) << " "
                  << g(leg.legMinutes) << " " << g(leg.legFuel) << " " << g(leg.fuelOnBoard)
                  << (leg.noSolution ? " nosolution" : "") << "\n";
    }
    std::cout << "totals " << g(plan.totals.distance) << " " << g(plan.totals.minutes) << " "
              << g(plan.totals.fuelUsed) << " " << g(plan.totals.averageGroundSpeed) << "\n";
    std::string bytes = machine.printerPort.bytes;
    std::size_t start = 0;
    // Splits the printed bytes at each CR LF. A last piece without one is still written: end
    // becomes the size of the text, and end + 2 then finishes the loop. The leading | keeps empty
    // printed lines and leading blanks visible.
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        std::cout << "|" << bytes.substr(start, end - start) << "\n";
        start = end + 2;
    }
    std::cout << "end\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::ifstream in(argv[1]);
    std::string line;
    Case c;
    while (std::getline(in, line)) {
        // Empty lines and lines beginning with # are skipped, so a case file can carry remarks.
        if (line.empty() || line[0] == '#') continue;
        const std::size_t blank = line.find(' ');
        const std::string key = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        const auto parts = split(rest);
        ProgramState& s = c.state;
        if (key == "case") {
            // Starts from a fresh Case so that no waypoints, winds or options carry over from the
            // one before. The cruise altitude of 5000 holds unless a "cruise" line follows.
            c = Case{};
            c.name = rest;
            c.state.route.cruiseAltitude = 5000;
        } else if (key == "figures") {
            // Expects all nine numbers in this fixed order, separated by |.
            PlanFigures& f = s.planFigures;
            f.tasClimb = std::stof(parts[0]);
            f.tasCruise = std::stof(parts[1]);
            f.rateOfClimb = std::stof(parts[2]);
            f.rateOfDescent = std::stof(parts[3]);
            f.blockFuel = std::stof(parts[4]);
            f.fuelTaxi = std::stof(parts[5]);
            f.burnClimb = std::stof(parts[6]);
            f.burnCruise = std::stof(parts[7]);
            f.burnDescent = std::stof(parts[8]);
            // The airplane in use gets the same figures, so it agrees with those of the plan.
            s.presentAirplane.figures = f;
        } else if (key == "cruise") {
            s.route.cruiseAltitude = std::stof(rest);
        } else if (key == "options") {
            s.flags.windToggle = parts[0] == "1" ? "ON" : "OFF";
            s.flags.fuelInPounds = parts[1] == "1";
            s.flags.fuelDensity = std::stof(parts[2]);
            s.flags.latLonVarToggle = parts[3] == "1" ? "ON" : "OFF";
            c.airplane = parts[4];
        } else if (key == "wp") {
            // The count is raised before it is used as an index, so the first waypoint goes into
            // slot 1, where the loops in runCase() begin.
            Waypoint& w = s.route.waypoints[static_cast<std::size_t>(++s.route.count)];
            w.ident = parts[0];
            w.identPrefix = parts[1];
            w.latText = parts[2];
            w.lonText = parts[3];
            w.varText = parts[4];
            w.freqText = parts[5];
            // An empty elevation is written as a closing |, for which split() adds the seventh
            // field.
            w.elevText = parts[6];
        } else if (key == "wind") {
            // Wind entries are numbered from 1 in the order of their lines.
            WindEntry& e = s.windTable.entry(++c.windCount);
            e.station = parts[0];
            e.direction = std::stof(parts[1]);
            e.velocity = std::stof(parts[2]);
        } else if (key == "end") {
            // Output appears only at "end", so a case without that line is read but not run.
            runCase(c);
        }
    }
    return 0;
}
