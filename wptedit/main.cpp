/*
 * Answers a version option if one is given, and otherwise runs the editor on the terminal.
 */
#include "pc/runtime.h"
#include "version/version_option.h"
#include "wptedit/editor.h"

int main(int argc, char** argv) {
    if (auto status = suite::answerVersionOption(argc, argv, "wptedit")) return *status;
    return pc::runOnTerminal(pc::smallProgramCursorLeft, wptedit::runEditor);
}
