#include "pc/runtime.h"
#include "wptedit/editor.h"

int main() {
    return pc::runOnTerminal(pc::smallProgramCursorLeft, wptedit::runEditor);
}
