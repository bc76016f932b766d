// What corvella's command line asks for. Without arguments it plans on the terminal; an option
// does its one job and ends without starting the screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvella {

enum class CommandLineAction { plan, showHelp, showVersion, copySample, refuse };

struct CommandLine {
    CommandLineAction action = CommandLineAction::plan;
    std::string refusal; // what was wrong, for refuse
};

inline constexpr std::string_view usageLine = "usage: corvella [--sample | --version | --help]\n";
inline constexpr std::string_view helpText =
    "usage: corvella [--sample | --version | --help]\n"
    "Plans VFR flights on an 80 x 25 terminal, with the files of the current folder.\n"
    "  --sample  copies the sample airplane file SAMPLE.APL and a DEFAULT.DAT naming it\n"
    "            into the current folder, leaving files of those names that are there\n"
    "  --version shows the suite's version and the data cycle of drive B:\n"
    "  --help    shows this text\n";

// The arguments after the program's name.
CommandLine parseCommandLine(std::span<const char* const> arguments);

} // namespace corvella
