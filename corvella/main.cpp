#include <filesystem>
#include <iostream>
#include <system_error>

#include "corvella/shell/command_line.h"
#include "corvella/shell/run_planner.h"
#include "corvella/shell/sample_files.h"
#include "pc/install_place.h"
#include "pc/runtime.h"
#include "version/version_option.h"

int main(int argc, char** argv) {
    using corvella::CommandLineAction;
    corvella::CommandLine line =
        corvella::parseCommandLine({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
    switch (line.action) {
    case CommandLineAction::refuse:
        std::cerr << "corvella: " << line.refusal << "\n" << corvella::usageLine;
        return 2;
    case CommandLineAction::showHelp:
        std::cout << corvella::helpText;
        return 0;
    case CommandLineAction::showVersion:
        std::cout << suite::versionText("corvella", pc::suppliedDataFolder(), formats::todayUtc());
        return 0;
    case CommandLineAction::copySample: {
        std::error_code error;
        std::filesystem::path here = std::filesystem::current_path(error);
        if (error) {
            std::cerr << "corvella: cannot find the current directory: " << error.message() << "\n";
            return 1;
        }
        return corvella::copySampleFiles(pc::suppliedDataFolder() / "examples", here, std::cout,
                                         std::cerr);
    }
    case CommandLineAction::plan:
        break;
    }
    return pc::runOnTerminal(pc::mainProgramCursorLeft, corvella::runPlanner);
}
