/*
 * Turns the arguments into one CommandLine, reading them once from left to right and stopping at
 * the first that does not fit. The action stays at plan until a one-job option changes it, and the
 * winds options are accepted only while it does. A refusal comes back as a result with its reason,
 * so the caller does the printing.
 */
#include "corvella/shell/command_line.h"

namespace corvella {

namespace {

CommandLine refused(std::string why) {
    return {CommandLineAction::refuse, std::move(why), {}, false};
}

} // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
    CommandLine line;
    bool planOption = false; // --winds or --winds-any-time, which go with planning
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--winds" || argument == "--winds-any-time") {
            // Catches "--sample --winds F"; the reverse order, "--winds F --sample", is caught
            // further down through planOption.
            if (line.action != CommandLineAction::plan)
                return refused("one option at a time, not " + std::string(argument) + " as well");
            planOption = true;
            if (argument == "--winds-any-time") {
                line.windsAnyTime = true;
                continue;
            }
            if (!line.windsFile.empty()) return refused("one forecast at a time: --winds twice");
            std::string_view file = i + 1 < arguments.size() ? arguments[i + 1] : "";
            if (file.empty() || file.starts_with("--"))
                return refused("--winds needs the forecast's file after it");
            line.windsFile = file;
            // Steps over the file name, which would otherwise be read as an argument of its own.
            ++i;
            continue;
        }
        // Here refuse only stands for "not recognised" until one of the names matches.
        CommandLineAction action = CommandLineAction::refuse;
        if (argument == "--sample") action = CommandLineAction::copySample;
        if (argument == "--help" || argument == "-h") action = CommandLineAction::showHelp;
        if (argument == "--version") action = CommandLineAction::showVersion;
        if (action == CommandLineAction::refuse)
            return refused("unknown argument " + std::string(argument));
        if (line.action != CommandLineAction::plan || planOption)
            return refused("one option at a time, not " + std::string(argument) + " as well");
        line.action = action;
    }
    // Asked after the loop, because --winds-any-time may stand before or after --winds FILE.
    if (line.windsAnyTime && line.windsFile.empty())
        return refused("--winds-any-time goes with --winds FILE");
    return line;
}

} // namespace corvella
