/*
 * Runs the wind screens as a loop of steps, each of which handles its own keys and names the next
 * one. When a step asks to leave, the return markers in the flags choose the planner screen that
 * follows. The steps share the wind table and flags in the program state.
 */
#include "corvella/winds/wind_screens.h"

#include "corvella/winds/wind_steps.h"

namespace corvella {

namespace {

// Each marker is cleared on the way back to the menu that set it.
Screen backToMoreOptions(PlannerFlags& flags) {
    flags.windReturnToMoreOptions = false;
    return Screen::moreOptions;
}

// The OPTIONS menu kept its FLIGHT PLAN screen before it opened the wind screens.
Screen backToOptionsMenu(pc::Console& console, PlannerFlags& flags) {
    flags.windReturnToOptions = false;
    console.restoreScreen();
    return Screen::optionsMenu;
}

} // namespace

Screen leaveWindScreens(pc::Console& console, ProgramState& state) {
    // The clear must come before restoreScreen, which would otherwise have its restored picture
    // wiped.
    console.clear();
    // With neither table entries nor a forecast there are no winds to use, so the toggle cannot
    // stay ON.
    if (state.windTable.empty() && !state.flags.forecastLoaded) state.flags.windToggle = "OFF";
    if (state.flags.windReturnToMoreOptions) return backToMoreOptions(state.flags);
    if (state.flags.windReturnToOptions) return backToOptionsMenu(console, state.flags);
    return Screen::showPrimaryDefaults;
}

Screen windScreens(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    // Starting here opens the table if it has entries and the entry screen if not.
    WindStep step = WindStep::tableScreen;
    for (;;) {
        switch (step) {
        case WindStep::entryScreen:
            step = windEntryScreen(machine, state);
            break;
        case WindStep::tableScreen:
            step = state.windTable.empty() ? windEntryScreen(machine, state)
                                           : windTableScreen(machine, state);
            break;
        case WindStep::emptyTableMenu:
            step = windMenuOptionsScreen(machine, state);
            break;
        case WindStep::leave:
            return leaveWindScreens(machine.console, state);
        }
    }
}

} // namespace corvella
