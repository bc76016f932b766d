/*
 * Takes a single key as the answer: whatever is not Y or y, <ESC> included, means no, and the
 * caller then has to redraw its cleared screen.
 */
#include "corvella/ui/quit_question.h"

#include "pc/failure.h"

namespace corvella {

bool askQuitProgram(pc::Console& console) {
    console.clear();
    console.locate(12, 30);
    console.print("QUIT PROGRAM? (Y/N)");
    pc::Key key = console.waitAnyKey();
    return key.is('Y') || key.is('y');
}

void confirmQuit(pc::Machine& machine) {
    pc::Console& console = machine.console;
    if (!askQuitProgram(console)) return;
    console.setColours(pc::normalColours);
    console.clear();
    pc::endProgram(0);
}

} // namespace corvella
