/*
 * Owns the program state and the services for the whole run and passes control from screen to
 * screen. Each screen function gets the same context, works on the shared state through it and
 * returns the screen to run next, so screens do not call one another through this runner. Start-up
 * chooses the first screen, and a restart goes through start-up again.
 */
#include "corvella/shell/run_planner.h"

#include "corvella/aircraft/airplane_file_list.h"
#include "corvella/aircraft/edit_mode.h"
#include "corvella/aircraft/primary_defaults.h"
#include "corvella/flightplan/flight_plan_screen.h"
#include "corvella/flightplan/options_menu.h"
#include "corvella/routes/route_file_screen.h"
#include "corvella/shell/more_options_menu.h"
#include "corvella/shell/planner_services.h"
#include "corvella/shell/program_control_menu.h"
#include "corvella/shell/start_program.h"
#include "corvella/waypoints/finding_pass.h"
#include "corvella/waypoints/waypoint_entry.h"
#include "corvella/winds/wind_screens.h"

namespace corvella {

Screen enterPrimaryDefaults(const PlannerContext& planner) {
    ProgramState& state = planner.state;
    // The plan works on its own copy of the figures, so it has to be taken afresh each time the
    // airplane in use may have changed.
    state.planFigures = state.presentAirplane.figures;
    state.flightPlan.windsMatched = false;
    // Slots count from 1, so this goes back to the first one.
    state.pendingUserWaypoints.nextSlot = 1;
    return Screen::showPrimaryDefaults;
}

void runPlanner(pc::Machine& machine) {
    runPlannerWith(machine, nullptr);
}

void runPlannerWith(pc::Machine& machine, ForecastWinds* forecastWinds) {
    ProgramState state;
    PlannerServices services;
    // The context refers to state and services, so both are declared before it and must live as
    // long as it does.
    const PlannerContext planner = services.contextFor(machine, state, forecastWinds);
    Screen next = startProgram(planner);
    // The loop has no exit of its own: the run ends when a screen ends the program, as MORE
    // OPTIONS does with pc::endProgram.
    for (;;) {
        // There is no default: a Screen value without a case would leave next unchanged and loop
        // forever, so a new screen needs its case here.
        switch (next) {
        case Screen::enterPrimaryDefaults:
            next = enterPrimaryDefaults(planner);
            break;
        case Screen::showPrimaryDefaults:
            next = showPrimaryDefaults(planner);
            break;
        case Screen::airplaneFileList:
            next = airplaneFileList(planner);
            break;
        case Screen::windScreens:
            next = windScreens(planner);
            break;
        case Screen::waypointEntry:
            next = waypointEntry(planner);
            break;
        case Screen::lookupRoute:
            next = lookupRoute(planner);
            break;
        case Screen::editMode:
            next = editMode(planner);
            break;
        case Screen::programControlMenu:
            next = programControlMenu(planner);
            break;
        case Screen::flightPlan:
            next = flightPlan(planner);
            break;
        case Screen::newFlightPlan:
            next = makeFlightPlan(planner);
            break;
        case Screen::optionsMenu:
            next = optionsMenu(planner);
            break;
        case Screen::routeFiles:
            next = routeFiles(planner);
            break;
        case Screen::moreOptions:
            next = moreOptions(planner);
            break;
        case Screen::restart:
            // The references of the context stay: the state and the services are renewed
            // in place.
            state = ProgramState{};
            services = PlannerServices{};
            // Start-up runs only after both are renewed. The forecast is held by the context and
            // not by the state, so a restart keeps it.
            next = startProgram(planner);
            break;
        }
    }
}

} // namespace corvella
