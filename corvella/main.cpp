#include "corvella/shell/screen.h"
#include "pc/runtime.h"
#include "version/version_option.h"

int main(int argc, char** argv) {
    if (auto status = suite::answerVersionOption(argc, argv, "corvella")) return *status;
    return pc::runOnTerminal(pc::mainProgramCursorLeft, corvella::runPlanner);
}
