// The main screens of the planner. Each screen runs until it is left and returns the screen to
// go to next; the dispatcher loop runs them, so screens never call one another in a chain that
// grows with use.
#pragma once

#include "corvella/shell/program_state.h"
#include "pc/runtime.h"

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

Screen startProgram(pc::Machine& machine, ProgramState& state);
Screen enterPrimaryDefaults(pc::Machine& machine, ProgramState& state);
Screen showPrimaryDefaults(pc::Machine& machine, ProgramState& state);
Screen airplaneFileList(pc::Machine& machine, ProgramState& state);
Screen windScreens(pc::Machine& machine, ProgramState& state);
Screen waypointEntry(pc::Machine& machine, ProgramState& state);
Screen lookupRoute(pc::Machine& machine, ProgramState& state);
Screen editMode(pc::Machine& machine, ProgramState& state);
Screen programControlMenu(pc::Machine& machine, ProgramState& state);
Screen optionsMenu(pc::Machine& machine, ProgramState& state);
Screen routeFiles(pc::Machine& machine, ProgramState& state);
Screen moreOptions(pc::Machine& machine, ProgramState& state);

// Leaves the wind screens for the screen that opened them, as the return markers say.
Screen leaveWindScreens(pc::Console& console, ProgramState& state);

// "QUIT PROGRAM? (Y/N)" on a cleared screen; true when it is answered "Y" or "y".
bool askQuitProgram(pc::Console& console);

// The quit question: returns only when the user does not quit.
void confirmQuit(pc::Machine& machine);

// The whole planner: start-up, then the screens until the user quits.
void runPlanner(pc::Machine& machine);

} // namespace corvella
