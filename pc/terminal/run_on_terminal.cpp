/*
 * Runs one program on the real terminal and returns its exit status. The terminal checks and the
 * current directory come first, so a refusal is a plain line on standard error with status 2. Only
 * then are console, printer and disk joined into the machine that runs the program.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "pc/failure.h"
#include "pc/lpt1.h"
#include "pc/runtime.h"
#include "pc/terminal/terminal_backend.h"

namespace pc {

namespace {

std::string programName() {
    std::string name = ownExecutable().filename().string();
    return name.empty() ? "program" : name;
}

} // namespace

int runOnTerminal(std::uint8_t cursorLeftCode, const Program& program) {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "%s: this program needs a terminal\n", programName().c_str());
        return 2;
    }
    // The error_code form reports a failure here instead of throwing, since no try block encloses
    // this call.
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    if (error) {
        std::fprintf(stderr, "%s: cannot find the current directory: %s\n", programName().c_str(),
                     error.message().c_str());
        return 2;
    }
    std::string whyNot;
    auto terminal = terminal::TerminalBackend::open(whyNot);
    if (!terminal) {
        std::fprintf(stderr, "%s: %s\n", programName().c_str(), whyNot.c_str());
        return 2;
    }

    Lpt1Port port(current / "LPT1");
    Printer printer(port);
    Console console(*terminal, cursorLeftCode);
    Disk disk(current, driveBFolder());
    Machine machine{console, printer, disk};
    int status;
    try {
        status = runGuarded(machine, program);
        // What the program drew after its last key stays on the screen.
        console.flush();
    } catch (const ProgramExit& exit) {
        status = exit.status;
    } catch (...) {
        // Closing first ends curses' hold on the screen, so the message lands below the page
        // instead of inside it.
        terminal->close();
        std::fprintf(stderr, "%s: ended by an unexpected failure\n", programName().c_str());
        return 1;
    }
    terminal->close();
    return status;
}

} // namespace pc
