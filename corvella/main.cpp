#include "corvella/shell/run_planner.h"
#include "pc/runtime.h"

int main() {
    return pc::runOnTerminal(pc::mainProgramCursorLeft, corvella::runPlanner);
}
