// What a program runs on: its console, the printer and the disk, and the guard that turns a
// failure no screen handles into the report the user sees.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "pc/console.h"
#include "pc/disk.h"
#include "pc/printer.h"

namespace pc {

struct Machine {
    Console& console;
    Printer& printer;
    Disk& disk;
};

using Program = std::function<void(Machine&)>;

// The cursor-left codes of the two families of programs.
inline constexpr std::uint8_t mainProgramCursorLeft = 29;
inline constexpr std::uint8_t smallProgramCursorLeft = 8;

// Runs the program and returns its exit status: 0 at a normal end, 1 after the failure report.
int runGuarded(Machine& machine, const Program& program);

// The report of a failure: its description, then "Hit any key to return to system" and a key.
void showFailureReport(Console& console, std::string_view what);

// The program's own file, and drive B: of the installation it belongs to: the supplied data,
// PREFIX/share/corvella for PREFIX/bin/NAME (the build tree is laid out the same way).
std::filesystem::path ownExecutable();
std::filesystem::path driveBFolder();

// Runs a program on the real terminal: checks that there is one (else one line on standard
// error and status 2), finds the current directory and drive B:, and leaves the terminal as
// it was found on every way out.
int runOnTerminal(std::uint8_t cursorLeftCode, const Program& program);

} // namespace pc
