/*
 * Runs one session: the document is read, the menu asks for a key, and the document is then
 * printed or shown. Printing, viewing and the not-found report do not return to their caller; they
 * finish through pc::endProgram. The stored document is shared by both paths, and the view is the
 * one that narrows the text window, which endViewer widens again.
 */
#include "docview/document_viewer.h"

#include <string>

#include "docview/document.h"
#include "docview/document_view.h"
#include "pc/cp437.h"
#include "pc/failure.h"
#include "pc/print_alignment.h"

namespace docview {

using namespace pc::literals;

namespace {

bool isLeaveKey(pc::Key key) {
    return key.is(pc::keys::escape) || key.is(pc::keys::ctrlC);
}

// Every way out of a shown or printed document: full screen, cleared, cursor and colours back.
[[noreturn]] void endViewer(pc::Machine& machine) {
    pc::Console& console = machine.console;
    // Reached from the menu and the view too, where nothing has been printed.
    machine.printer.endJob();
    console.setTextWindow(1, pc::screenRows);
    console.clear();
    console.showCursor(true);
    console.normal();
    pc::endProgram();
}

// Opens the document of the current directory, else drive B:'s, and reads it with the running
// line count. False when neither can be opened; a directory of that name is no document.
bool readDocument(pc::Machine& machine, const DocumentTexts& texts, Document& document) {
    pc::Console& console = machine.console;
    for (pc::Drive drive : {pc::Drive::current, pc::Drive::b}) {
        if (!machine.disk.fileExists(texts.fileName, drive)) continue;
        auto path = machine.disk.find(texts.fileName, drive);
        console.locate(1, 1);
        console.print(texts.readingLine);
        bool opened = document.read(*path, [&](int n) {
            console.locate(1, texts.counterColumn);
            console.print(std::to_string(n));
            console.flushSoon();
        });
        // A file that exists but cannot be opened does not end the search; drive B: is still
        // tried.
        if (opened) {
            console.clear();
            return true;
        }
    }
    return false;
}

[[noreturn]] void reportNotFound(pc::Console& console, const DocumentTexts& texts) {
    console.clear();
    console.locate(10, 14);
    console.print(texts.notFoundLine1);
    console.locate(11, 14);
    console.print(texts.notFoundLine2);
    console.locate(23, 80);
    console.showCursor(true);
    console.normal();
    pc::endProgram();
}

pc::Key askMenuChoice(pc::Console& console, const DocumentTexts& texts) {
    console.clear();
    const int column = 25;
    console.locate(9, column);
    console.print(texts.menuLine1);
    console.locate(11, column);
    console.print(texts.menuLine2);
    console.locate(12, column);
    console.print(texts.menuLine3);
    // Written before the prompt on row 14, although it stands lower, so that the cursor is left at
    // the prompt.
    console.locate(17, column);
    console.print(texts.escapeLine);
    console.locate(14, column);
    console.print(texts.choicePrompt);
    // README4's prompt has 18 characters from column 25, so its question mark is in column 42; the
    // cursor moves back from 43 onto it.
    console.cursorLeft();
    return console.waitAnyKey();
}

void printDocument(pc::Machine& machine, const DocumentTexts& texts, const Document& document) {
    pc::Console& console = machine.console;
    pc::showPrintAlignment(console, texts.pageNote);
    if (isLeaveKey(console.waitAnyKey())) endViewer(machine);

    // Sends the stored text, not shownLine, so form feeds reach the printer and start new sheets.
    for (int n = 1; n <= document.lineCount(); ++n) {
        if (!machine.printer.printLine(document.line(n))) {
            // The printer stopped answering: the print-out ends here, with the bell.
            console.beep();
            endViewer(machine);
        }
        // Polled once after each line, without waiting. A key other than Escape or Ctrl-C is taken
        // and dropped.
        if (isLeaveKey(console.pollKey())) endViewer(machine);
    }
    endViewer(machine);
}

void drawStatusLine(pc::Console& console) {
    console.setColours(pc::statusColours);
    console.locate(25, 2);
    console.print(
        " ↑scroll up    ↓scroll down    ▲PgUp    ▼PgDn                <ESC>ape to quit "_cp);
    console.normal();
}

void viewDocument(pc::Machine& machine, const Document& document) {
    pc::Console& console = machine.console;
    // Drawn before the window shrinks to rows 1 to 24, which keeps row 25 out of later scrolling
    // and window clearing.
    drawStatusLine(console);
    console.setTextWindow(1, 24);
    console.clearWindow();
    console.showCursor(false);
    DocumentView view(console, document);
    view.showFirstScreen();
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (isLeaveKey(key)) endViewer(machine);
        view.handle(key);
    }
}

} // namespace

void runDocumentViewer(pc::Machine& machine, const DocumentTexts& texts) {
    pc::Console& console = machine.console;
    console.normal();
    console.clear();
    Document document;
    if (!readDocument(machine, texts, document)) reportNotFound(console, texts);

    pc::Key choice = askMenuChoice(console, texts);
    // printDocument does not return, so P cannot run on into the view below.
    if (choice.is('P') || choice.is('p')) printDocument(machine, texts, document);
    if (isLeaveKey(choice)) endViewer(machine);
    // Whatever key is left opens the view, not just V.
    viewDocument(machine, document);
}

} // namespace docview
