/*
 * Asks for a form style and a number of pages, then sends the pages to the printer. Keys, screen
 * and printer are all reached through the one machine passed in, while the style and the page
 * count travel as return values from step to step. Both questions can leave through endBlankForm,
 * which never returns, so their callers need no result for a cancelled answer. Printing reports a
 * stop as false instead, so that a closing line can be written before the same exit.
 */
#include "blankform/blank_form_printer.h"

#include <string>

#include "blankform/form.h"
#include "pc/failure.h"

namespace blankform {

namespace {

bool isEscape(pc::Key key) {
    return key.is(pc::keys::escape);
}

// Every way out: normal colours and cursor back; the screen stays as it is.
[[noreturn]] void endBlankForm(pc::Machine& machine) {
    // Reached also when nothing was printed, as after Escape at the first question.
    machine.printer.endJob();
    machine.console.normal();
    machine.console.showCursor(true);
    pc::endProgram();
}

// Prints exactly eight lines, because chooseStyle draws at the fixed rows 9 and 10. A line added
// here would be overwritten by the choices.
void showStartScreen(pc::Console& console) {
    console.showCursor(false);
    console.normal();
    console.clear();
    console.printLine();
    console.printLine("Blank FLIGHT PLAN form printer");
    console.printLine();
    console.printLine("If forms do not print properly:");
    console.printLine("   Switch printer to IBM emulation (dip-switch) or");
    console.printLine("   Use \"NO graphics\" option (uses no IBM graphics characters)");
    console.printLine("<ESC>ape to quit program");
    console.printLine();
}

// Goes back to normal colours after the text, so that what follows on the row, such as the default
// mark, is not lit.
void printChoice(pc::Console& console, std::string_view text, bool highlighted) {
    if (highlighted) console.setColours(pc::statusColours);
    console.print(text);
    console.normal();
}

// Returns only on Enter; Escape ends the program from here.
FormStyle chooseStyle(pc::Machine& machine) {
    pc::Console& console = machine.console;
    FormStyle style = FormStyle::graphics;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            console.locate(9, 1);
            printChoice(console, "Use IBM graphics characters", style == FormStyle::graphics);
            console.printLine(" (default)");
            printChoice(console, "Use  NO graphics characters", style == FormStyle::plain);
            console.locate(25, 80);
        }
        pc::Key key = console.waitAnyKey();
        if (isEscape(key)) endBlankForm(machine);
        if (key.is(pc::keys::enter)) return style;
        // With two styles either arrow simply switches to the other one. Other keys leave the
        // style and the screen as they are.
        redraw = key.isScan(pc::keys::down) || key.isScan(pc::keys::up);
        if (redraw) style = style == FormStyle::graphics ? FormStyle::plain : FormStyle::graphics;
    }
}

// Takes a single key as the answer, without Enter, and asks again until the key is a digit or
// Escape.
int askPages(pc::Machine& machine) {
    pc::Console& console = machine.console;
    console.normal();
    console.locate(12, 1);
    console.printLine("2 forms are printed on each page");
    console.printLine("You may request 1 to 9 pages");
    console.printLine("Align print head with top of page");
    console.showCursor(true);
    for (;;) {
        // Leaves an empty row above the question: it first stands on row 16, and after a refusal,
        // which ends on row 17, on row 18.
        console.lineEnd();
        console.print("How many pages desired ?");
        // Puts the cursor on the question mark, so that the answer or the refusal is written over
        // it.
        console.cursorLeft();
        pc::Key key = console.waitAnyKey();
        if (isEscape(key)) endBlankForm(machine);
        // A two-code key is refused whatever its code, before the code is compared with the
        // digits.
        if (key.isExtended() || key.code < '0' || key.code > '9') {
            console.printLine("Invalid... Request 1 to 9 pages");
            continue;
        }
        if (key.code == '0') {
            console.printLine("0");
            endBlankForm(machine);
        }
        return key.code - '0';
    }
}

// Stops at the first line the printer does not take, leaving the rest of the form unsent.
bool printForm(pc::Printer& printer, FormStyle style) {
    for (const std::string& line : formLines(style))
        if (!printer.printLine(line)) return false;
    return true;
}

// Prints the pages; false when the print-out was stopped, by <ESC> or by the printer.
bool printPages(pc::Machine& machine, FormStyle style, int pages) {
    pc::Console& console = machine.console;
    pc::Printer& printer = machine.printer;
    // Starts as a harmless blank, since an empty poll leaves this key unchanged and it is tested
    // before each form.
    pc::Key lastKey = pc::Key::single(' ');
    for (int page = 1; page <= pages; ++page) {
        // The page number is overwritten by the next one or by the closing text. One step back is
        // enough because there are at most 9 pages.
        console.print(std::to_string(page));
        console.cursorLeft();
        for (int form = 1; form <= 2; ++form) {
            // The keyboard is read once before each form, so Escape never cuts a form in the
            // middle.
            if (pc::Key key = console.pollKey(); key.present) lastKey = key;
            if (isEscape(lastKey)) return false;
            bool sent = printForm(printer, style);
            // Two empty lines part the forms, which makes 30 + 2 + 30 = 62 lines before the form
            // feed.
            if (sent && form == 1) sent = printer.printLine() && printer.printLine();
            if (!sent) {
                console.beep();
                return false;
            }
        }
        if (!printer.sendControl(pc::printerCodes::formFeed)) {
            console.beep();
            return false;
        }
    }
    return true;
}

} // namespace

void runBlankFormPrinter(pc::Machine& machine) {
    pc::Console& console = machine.console;
    // The program keeps no status line: its text runs on all 25 rows, and a line end on the
    // last row scrolls the whole screen.
    console.setTextWindow(1, pc::screenRows);
    showStartScreen(console);
    FormStyle style = chooseStyle(machine);
    int pages = askPages(machine);

    console.lineEnd();
    console.print("Requested -->");
    console.printLine(std::to_string(pages));
    console.print("Printing  -->");
    if (printPages(machine, style, pages))
        console.printLine("...DONE");
    else
        console.print("*** printout terminated ***");
    endBlankForm(machine);
}

} // namespace blankform
