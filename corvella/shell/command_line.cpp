#include "corvella/shell/command_line.h"

namespace corvella {

CommandLine parseCommandLine(std::span<const char* const> arguments) {
    CommandLine line;
    for (std::string_view argument : arguments) {
        CommandLineAction action = CommandLineAction::refuse;
        if (argument == "--sample") action = CommandLineAction::copySample;
        if (argument == "--help" || argument == "-h") action = CommandLineAction::showHelp;
        if (argument == "--version") action = CommandLineAction::showVersion;
        if (action == CommandLineAction::refuse)
            return {action, "unknown argument " + std::string(argument)};
        if (line.action != CommandLineAction::plan)
            return {CommandLineAction::refuse,
                    "one option at a time, not " + std::string(argument) + " as well"};
        line.action = action;
    }
    return line;
}

} // namespace corvella
