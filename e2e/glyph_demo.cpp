// A small program for the end-to-end tests of the terminal: it shows every glyph, reverse and
// coloured cells, a bar that fills row 25 to column 80, and the codes of each key it receives.
//
// Keys: q ends (status 0) after a closing line, x fails (the failure report, status 1),
// v shows or hides the cursor, b rings the bell by printing code 7, w waits for the next key by
// polling, n throws what no guard knows, k aborts, p prints a line; M, E, D and T end it by a
// fault: a read of memory that is not there (SIGSEGV), of a mapped file beyond its end
// (SIGBUS), an arithmetic fault (SIGFPE) and a trap instruction (SIGILL). Any other key is
// only shown. Rows 16 and 17 name drive B: and the current directory. The argument, if any, is the
// cursor-left code.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "pc/failure.h"
#include "pc/runtime.h"

namespace {

constexpr int firstGlyphRow = 3;
constexpr int glyphsPerRow = 64;
constexpr int keyRow = 12;

void drawGlyphs(pc::Console& console) {
    for (int byte = 0; byte < 256; ++byte) {
        if (byte % glyphsPerRow == 0) console.locate(firstGlyphRow + byte / glyphsPerRow, 1);
        // The bell and the cursor-left code act instead of showing.
        bool acts = byte == 7 || byte == console.cursorLeftCode();
        console.print(std::string(1, static_cast<char>(acts ? ' ' : byte)));
    }
}

void drawColours(pc::Console& console) {
    console.locate(8, 1);
    console.print("NORMAL ");
    console.reverse();
    console.print("REVERSE");
    console.normal();
    console.locate(9, 1);
    for (int colour = 0; colour < 16; ++colour) {
        console.setColours({static_cast<std::uint8_t>(colour), 0});
        console.print("F");
    }
    console.locate(9, 21);
    for (int colour = 0; colour < 16; ++colour) {
        console.setColours({0, static_cast<std::uint8_t>(colour)});
        console.print("B");
    }
    console.normal();
}

void drawBar(pc::Console& console) {
    console.locate(24, 1);
    console.print("ROW 24");
    console.locate(25, 1);
    console.reverse();
    console.print("<" + std::string(78, '=') + ">");
    console.normal();
}

[[noreturn]] void fault(char which) {
    const long page = ::sysconf(_SC_PAGESIZE);
    if (which == 'M') {
        void* unreadable = ::mmap(nullptr, page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        std::printf("%d", *static_cast<volatile int*>(unreadable));
    } else if (which == 'E') {
        // A page mapped from an empty file has nothing behind it.
        std::FILE* empty = std::tmpfile();
        void* beyond = ::mmap(nullptr, page, PROT_READ, MAP_SHARED, ::fileno(empty), 0);
        std::printf("%d", *static_cast<volatile int*>(beyond));
    } else if (which == 'D') {
        // A real division by zero is caught by the sanitizers of the test build first.
        std::raise(SIGFPE);
    }
    __builtin_trap();
}

std::string codesOf(pc::Key key) {
    if (key.isExtended()) return "0 " + std::to_string(key.scan);
    return std::to_string(key.code);
}

void showKey(pc::Console& console, const std::string& what) {
    console.locate(keyRow, 1);
    console.blank(80);
    console.locate(keyRow, 1);
    console.print(what);
}

void demo(pc::Machine& machine) {
    pc::Console& console = machine.console;
    console.clear();
    console.print("GLYPH DEMO " + std::to_string(console.cursorLeftCode()));
    drawGlyphs(console);
    drawColours(console);
    drawBar(console);
    console.locate(16, 1);
    console.print("B: " + machine.disk.folder(pc::Drive::b).string());
    console.locate(17, 1);
    console.print("CD: " + machine.disk.folder(pc::Drive::current).string());
    bool cursorShown = true;
    for (int count = 1;; ++count) {
        console.locate(keyRow + 2, 1);
        console.print("READY " + std::to_string(count));
        pc::Key key = console.waitAnyKey();
        showKey(console, "KEY " + std::to_string(count) + ": " + codesOf(key));
        if (key.is('q')) {
            console.locate(20, 1);
            console.print("DEMO ENDED");
            return;
        }
        if (key.is('x')) throw pc::Failure("demo failure");
        if (key.is('n')) throw 42;
        if (key.is('k')) std::abort();
        for (char which : {'M', 'E', 'D', 'T'})
            if (key.is(which)) fault(which);
        if (key.is('p')) {
            machine.printer.printLine("PRINTED");
            machine.printer.endJob();
        }
        if (key.is('v')) console.showCursor(cursorShown = !cursorShown);
        if (key.is('b')) console.print("\a");
        if (key.is('w')) {
            console.locate(keyRow + 1, 1);
            console.print("POLLING");
            pc::Key polled;
            while (!(polled = console.pollKey()).present) {
            }
            console.locate(keyRow + 1, 1);
            console.print("POLLED " + codesOf(polled) + "   ");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    int cursorLeft = argc > 1 ? std::atoi(argv[1]) : pc::mainProgramCursorLeft;
    return pc::runOnTerminal(static_cast<std::uint8_t>(cursorLeft), demo);
}
