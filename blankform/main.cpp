#include "blankform/blank_form_printer.h"

int main() {
    return pc::runOnTerminal(pc::smallProgramCursorLeft, blankform::runBlankFormPrinter);
}
