// A scripted PC holding the demo airplane files, for scenarios of the planner's screens.
#pragma once

#include <string>
#include <vector>

#include "corvella/shell/screen.h"
#include "pc/scripted.h"

namespace corvella::testing {

inline std::string demoFile(const std::string& name) {
    pc::testing::ScriptedMachine reader;
    return reader.readFile(std::string(CORVELLA_SOURCE_DIR) + "/corvella/demo/" + name);
}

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
