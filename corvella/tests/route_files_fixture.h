// The route file screen on a scripted PC with a program state of its own, and routes made of
// identifiers only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "corvella/routes/route_file_screen.h"
#include "corvella/shell/planner_services.h"
#include "pc/scripted.h"

namespace corvella::testing {

inline Route identRoute(const std::vector<std::string>& idents) {
    Route route;
    route.count = static_cast<int>(idents.size());
    for (std::size_t k = 0; k < idents.size(); ++k)
        route.waypoints[k + 1].ident = idents[k];
    return route;
}

struct RouteFilesRun : pc::testing::ScriptedMachine {
    ProgramState state;
    PlannerServices services;
    std::optional<Screen> reached;

    // Runs the screen in save mode (as MORE OPTIONS opens it) or in load mode.
    int start(bool saving) {
        state.flags.routeSaveRequested = saving;
        reached.reset();
        return run([&](pc::Machine& machine) {
            reached = routeFiles(services.contextFor(machine, state));
        });
    }
    void routeFile(const std::string& name, std::string_view content) const {
        writeFile(here() / name, content);
    }
    std::string routeFile(const std::string& name) const { return readFile(here() / name); }
};

} // namespace corvella::testing
