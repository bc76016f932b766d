#include "corvella/shell/screen.h"

#include "corvella/flightplan/flight_plan_screen.h"
#include "pc/failure.h"

namespace corvella {

Screen enterPrimaryDefaults(pc::Machine&, ProgramState& state) {
    state.planFigures = state.presentAirplane.figures;
    state.flightPlan.windsMatched = false;
    state.pendingUserWaypoints.nextSlot = 1;
    return Screen::showPrimaryDefaults;
}

bool askQuitProgram(pc::Console& console) {
    console.clear();
    console.locate(12, 30);
    console.print("QUIT PROGRAM? (Y/N)");
    pc::Key key = console.waitAnyKey();
    return key.is('Y') || key.is('y');
}

void confirmQuit(pc::Machine& machine) {
    pc::Console& console = machine.console;
    if (!askQuitProgram(console)) return;
    console.setColours(pc::normalColours);
    console.clear();
    pc::endProgram(0);
}

void runPlanner(pc::Machine& machine) {
    ProgramState state;
    Screen next = startProgram(machine, state);
    for (;;) {
        switch (next) {
        case Screen::enterPrimaryDefaults:
            next = enterPrimaryDefaults(machine, state);
            break;
        case Screen::showPrimaryDefaults:
            next = showPrimaryDefaults(machine, state);
            break;
        case Screen::airplaneFileList:
            next = airplaneFileList(machine, state);
            break;
        case Screen::windScreens:
            next = windScreens(machine, state);
            break;
        case Screen::waypointEntry:
            next = waypointEntry(machine, state);
            break;
        case Screen::lookupRoute:
            next = lookupRoute(machine, state);
            break;
        case Screen::editMode:
            next = editMode(machine, state);
            break;
        case Screen::programControlMenu:
            next = programControlMenu(machine, state);
            break;
        case Screen::flightPlan:
            next = flightPlan(machine, state);
            break;
        case Screen::newFlightPlan:
            next = makeFlightPlan(machine, state);
            break;
        case Screen::optionsMenu:
            next = optionsMenu(machine, state);
            break;
        case Screen::routeFiles:
            next = routeFiles(machine, state);
            break;
        case Screen::moreOptions:
            next = moreOptions(machine, state);
            break;
        case Screen::restart:
            state = ProgramState{};
            next = startProgram(machine, state);
            break;
        }
    }
}

} // namespace corvella
