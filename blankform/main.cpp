/*
 * Answers the version option when it is given; otherwise runs the form printer on the terminal.
 */
#include "blankform/blank_form_printer.h"
#include "version/version_option.h"

int main(int argc, char** argv) {
    if (auto status = suite::answerVersionOption(argc, argv, "blankform")) return *status;
    return pc::runOnTerminal(pc::smallProgramCursorLeft, blankform::runBlankFormPrinter);
}
