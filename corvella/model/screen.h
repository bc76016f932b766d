// The main screens of the planner. Each screen runs until it is left and returns the screen to
// go to next; the dispatcher of the shell runs them, so screens never call one another in a
// chain that grows with use.
#pragma once

namespace corvella {

enum class Screen {
    enterPrimaryDefaults, // refreshes the plan's figures and markers, then PRIMARY DEFAULTS
    showPrimaryDefaults,  // PRIMARY DEFAULTS with the state unchanged
    airplaneFileList,
    windScreens, // WIND ENTRY, WIND TABLE and the wind menu
    waypointEntry,
    lookupRoute, // the FINDING pass over the route just entered
    editMode,
    programControlMenu,
    flightPlan,    // the route is looked up: the plan is made and shown
    newFlightPlan, // a new plan from the present route and figures, its table and prompt
    optionsMenu,   // the OPTIONS menu, drawn on the FLIGHT PLAN screen as it stands
    routeFiles,    // the .RTE files: loading for WAYPOINT ENTRY, or saving for MORE OPTIONS
    moreOptions,   // MORE OPTIONS, drawn anew
    restart,
};

} // namespace corvella
