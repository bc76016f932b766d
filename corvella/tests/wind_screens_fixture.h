// The wind screens run on their own over a program state the test can read afterwards.
#pragma once

#include "corvella/shell/planner_services.h"
#include "corvella/winds/wind_screens.h"
#include "planner_fixture.h"

namespace corvella::testing {

struct WindScreens : Planner {
    ProgramState state;
    PlannerServices services;
    Screen next = Screen::restart; // what the wind screens handed over to, once left

    // Runs the wind screens until they are left or the script runs out.
    int open() {
        return run([this](pc::Machine& machine) {
            next = windScreens(services.contextFor(machine, state));
        });
    }
};

} // namespace corvella::testing
