// What every screen of the planner is handed: the machine, the program state, the services
// the runner keeps beside the state because they hold open files or draw (the waypoint lookup
// with its open navigation files, the control-key bar), and the forecast the run was started
// with. A restart renews the state and the services together; the forecast stays.
#pragma once

#include "corvella/model/program_state.h"
#include "pc/runtime.h"

namespace corvella {

// Only the screens that look waypoints up or close the navigation files include
// corvella/waypoints/waypoint_lookup.h; the others pass the reference on unseen.
class WaypointLookup;
struct ControlKeyBar;
// The winds-aloft forecast the run was started with (corvella/winds/forecast_winds.h).
class ForecastWinds;

struct PlannerContext {
    pc::Machine& machine;
    ProgramState& state;
    WaypointLookup& waypointLookup;
    ControlKeyBar& controlKeyBar;
    ForecastWinds* forecastWinds; // none for a run without a forecast
};

} // namespace corvella
