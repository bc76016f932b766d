#include "corvella/shell/screen.h"
#include "pc/runtime.h"

int main() {
    return pc::runOnTerminal(pc::mainProgramCursorLeft, corvella::runPlanner);
}
