// A scripted PC that runs WAYPOINT ENTRY and the FINDING pass on a program state of its own,
// and records the screen they hand over to (PRIMARY DEFAULTS or the flight plan).
#pragma once

#include "corvella/shell/planner_services.h"
#include "corvella/waypoints/finding_pass.h"
#include "corvella/waypoints/waypoint_entry.h"
#include "pc/scripted.h"

namespace corvella::testing {

struct RouteSession : pc::testing::ScriptedMachine {
    ProgramState state;
    PlannerServices services;
    std::optional<Screen> reached; // nothing while the script ran out inside the screens

    RouteSession() {
        state.presentAirplane.name = "SAMPLE.APL";
        state.flags.navaidsToggle = state.flags.airport1Toggle = state.flags.airportXToggle =
            state.flags.yourDataToggle = "ON";
    }
    // Runs the screens until one outside them is next. Returns -1 when the script ran out.
    int start(Screen first = Screen::waypointEntry) {
        reached.reset();
        return run([&](pc::Machine& machine) {
            Screen next = first;
            while (next == Screen::waypointEntry || next == Screen::lookupRoute)
                next = next == Screen::waypointEntry
                           ? waypointEntry(services.contextFor(machine, state))
                           : lookupRoute(services.contextFor(machine, state));
            reached = next;
        });
    }
    // Only WAYPOINT ENTRY: what it hands to the FINDING pass.
    int enterOnly() {
        reached.reset();
        return run([&](pc::Machine& machine) {
            reached = waypointEntry(services.contextFor(machine, state));
        });
    }
    const Waypoint& slot(int i) const { return state.route.waypoints[i]; }
};

} // namespace corvella::testing
