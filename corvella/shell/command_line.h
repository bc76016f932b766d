// What corvella's command line asks for. Without arguments it plans on the terminal, and with
// --winds it plans with a winds-aloft forecast; any other option does its one job and ends
// without starting the screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvella {

enum class CommandLineAction { plan, showHelp, showVersion, copySample, refuse };

struct CommandLine {
    CommandLineAction action = CommandLineAction::plan;
    std::string refusal;       // what was wrong, for refuse
    std::string windsFile;     // --winds FILE: the forecast to plan with, for plan
    bool windsAnyTime = false; // --winds-any-time: the forecast need not be current
};

inline constexpr std::string_view usageLine = "usage: corvella [--winds FILE [--winds-any-time]]\n"
                                              "       corvella --sample | --version | --help\n";
inline constexpr std::string_view helpText =
    "usage: corvella [--winds FILE [--winds-any-time]]\n"
    "       corvella --sample | --version | --help\n"
    "Plans VFR flights on an 80 x 25 terminal, with the files of the current folder.\n"
    "  --winds FILE      plans with the winds-aloft forecast (the FB text product)\n"
    "                    saved in FILE: the winds are ON, and each plan takes the\n"
    "                    forecast's winds at its cruise altitude for the waypoints\n"
    "                    of its route, unless winds were typed\n"
    "  --winds-any-time  takes a forecast that is not current (valid more than 30\n"
    "                    hours from now), for practice\n"
    "  --sample          copies the sample airplane file SAMPLE.APL and a DEFAULT.DAT\n"
    "                    naming it into the current folder, leaving files of those\n"
    "                    names that are there\n"
    "  --version         shows the suite's version and the data cycle of drive B:\n"
    "  --help            shows this text\n";

// The arguments after the program's name.
CommandLine parseCommandLine(std::span<const char* const> arguments);

} // namespace corvella
