// The screens around a flight plan on a scripted PC: the FLIGHT PLAN, OPTIONS, MORE OPTIONS,
// the route files and the wind screens, run on a program state of the test's own until another
// screen is next.
#pragma once

#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "corvella/aircraft/primary_defaults.h"
#include "corvella/flightplan/options_menu.h"
#include "corvella/routes/route_file_screen.h"
#include "corvella/shell/more_options_menu.h"
#include "corvella/shell/run_planner.h"
#include "corvella/winds/wind_screens.h"
#include "flight_plan_fixture.h"

namespace corvella::testing {

// Two fictional waypoints 60 nautical miles apart: one leg, the totals on row 9.
inline Route twoWaypointRoute() {
    return makeRoute({{"AAA", "41.000", "073.000", " 10", "-----", "e 100"},
                      {"BBB", "40.000", "073.000", " 12", "-----", "e2000"}},
                     5000);
}

struct PlanScreensRun : pc::testing::ScriptedMachine {
    std::optional<Screen> reached;
    PlannerServices services;

    // Runs from the first screen; PRIMARY DEFAULTS may be run too when asked for.
    int start(ProgramState& state, Screen first = Screen::flightPlan,
              bool withPrimaryDefaults = false) {
        reached.reset();
        return run([&](pc::Machine& machine) {
            const PlannerContext m = services.contextFor(machine, state);
            Screen next = first;
            for (;;) {
                switch (next) {
                case Screen::flightPlan:
                    next = flightPlan(m);
                    break;
                case Screen::newFlightPlan:
                    next = makeFlightPlan(m);
                    break;
                case Screen::optionsMenu:
                    next = optionsMenu(m);
                    break;
                case Screen::moreOptions:
                    next = moreOptions(m);
                    break;
                case Screen::routeFiles:
                    next = routeFiles(m);
                    break;
                case Screen::windScreens:
                    next = windScreens(m);
                    break;
                case Screen::enterPrimaryDefaults:
                case Screen::showPrimaryDefaults:
                    if (!withPrimaryDefaults) {
                        reached = next;
                        return;
                    }
                    next = next == Screen::enterPrimaryDefaults ? enterPrimaryDefaults(m)
                                                                : showPrimaryDefaults(m);
                    break;
                default:
                    reached = next;
                    return;
                }
            }
        });
    }
};

// The OPTIONS menu as <O> first shows it over the FLIGHT PLAN of twoWaypointRoute(), for the
// screens that are to give it back as it was.
struct OptionsMenuShown : PlanScreensRun {
    OptionsMenuShown() {
        ProgramState state = planState(twoWaypointRoute());
        key('O');
        EXPECT_EQ(start(state), -1);
    }
};

// Every row of the screen, all 80 columns, as on the screen expected.
inline void expectSameScreen(const pc::testing::ScriptedMachine& shown,
                             const pc::testing::ScriptedMachine& expected) {
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(shown.row(row), expected.row(row)) << "row " << row;
}

} // namespace corvella::testing
