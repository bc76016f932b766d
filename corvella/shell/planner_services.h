// The services the runner keeps beside the program state: they hold open files or draw, so
// they are no part of the plain data a restart renews (it renews them too).
#pragma once

#include "corvella/ui/control_key_bar.h"
#include "corvella/ui/planner_context.h"
#include "corvella/waypoints/waypoint_lookup.h"

namespace corvella {

struct PlannerServices {
    WaypointLookup waypointLookup;
    ControlKeyBar controlKeyBar;

    PlannerContext contextFor(pc::Machine& machine, ProgramState& state,
                              ForecastWinds* forecastWinds = nullptr) {
        return {machine, state, waypointLookup, controlKeyBar, forecastWinds};
    }
};

} // namespace corvella
