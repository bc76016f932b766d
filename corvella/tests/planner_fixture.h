// A scripted PC holding the demo airplane files, for scenarios of the planner's screens.
#pragma once

#include <string>
#include <vector>

#include "corvella/shell/run_planner.h"
#include "pc/scripted.h"
#include "source_files.h"

namespace corvella::testing {

struct Planner : pc::testing::ScriptedMachine {
    Planner() {
        writeFile(here() / "SAMPLE.APL", demoFile("SAMPLE.APL"));
        writeFile(here() / "DEFAULT.DAT", demoFile("DEFAULT.DAT"));
    }
    // Skips the title panel with a key, then runs the planner until the script runs out.
    int start() {
        backend.script.push_front({pc::testing::ScriptedBackend::Step::key, pc::Key::single(' ')});
        return run(runPlanner);
    }
};

} // namespace corvella::testing
