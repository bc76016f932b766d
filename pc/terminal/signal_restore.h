// Restoring the terminal when a signal ends the program (SIGTERM, SIGHUP, SIGINT, SIGQUIT,
// SIGABRT, and the faults SIGSEGV, SIGBUS, SIGFPE, SIGILL).
// The handler does only what is safe inside a signal handler: it writes sequences prepared in
// advance, sets the saved terminal modes back, and lets the signal end the process as usual.
#pragma once

#include <string>
#include <termios.h>
#include <vector>

namespace pc::terminal {

struct SignalRestore {
    int terminalFd = -1;
    termios modes{};                       // the terminal modes found at the start
    std::string reset;                     // attributes, colours, cursor and keypad back to normal
    std::vector<std::string> lineBelowRow; // per row from 1: to the start of the next line
};

void installSignalRestore(SignalRestore restore);
// Keeps the handler's idea of the cursor's row up to date.
void noteCursorRow(int row);
void removeSignalRestore();

} // namespace pc::terminal
