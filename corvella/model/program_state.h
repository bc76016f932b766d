// Everything one run of the planner holds, from start-up to quit: plain data, no open file and
// nothing that draws. A restart replaces it whole with a fresh value.
#pragma once

#include <string>

#include "corvella/model/airplane_profile.h"
#include "corvella/model/flight_plan.h"
#include "corvella/model/pending_user_waypoints.h"
#include "corvella/model/planner_flags.h"
#include "corvella/model/waypoint.h"
#include "corvella/model/wind_table.h"

namespace corvella {

struct ProgramState {
    PlannerFlags flags;
    AirplaneProfile presentAirplane;
    std::string startupFileName;
    PlanFigures planFigures;
    Route route;
    // Set by the route files when a route has been loaded; WAYPOINT ENTRY clears it.
    bool routeFromFile = false;
    FlightPlan flightPlan;
    // The OPTIONS menu's message area has scrolled the plan up since the table was shown.
    bool optionsMenuScrolled = false;
    PendingUserWaypoints pendingUserWaypoints;
    bool airplaneFileRewritten = false;
    bool fuelUnitBeforeList = false;
    // The airplane file EDIT MODE creates or edits; written only by its <W>.
    AirplaneProfile editProfile;
    bool creatingFile = false;
    WindTable windTable;
};

// Makes a read airplane file the airplane in use: its name and figures, and its toggles
// copied into the flags.
void useAirplane(ProgramState& state, const AirplaneProfile& profile);

} // namespace corvella
