/*
 * Parses the command line, answers refusals, help, version and sample copying directly, and
 * otherwise runs the planner on the terminal. A winds file is loaded before the terminal is taken
 * over, so its refusal prints as ordinary text. Status 2 stands for a refused command line or
 * forecast; a planner run returns the status of runOnTerminal.
 */
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "corvella/shell/command_line.h"
#include "corvella/shell/run_planner.h"
#include "corvella/shell/sample_files.h"
#include "corvella/winds/forecast_winds.h"
#include "forecast/product_file.h"
#include "pc/install_place.h"
#include "pc/runtime.h"
#include "version/version_option.h"

namespace {

// The forecast of --winds, read and checked whole before the screen is touched; nothing when
// it is refused, which has then been said on standard error.
std::optional<corvella::ForecastWinds> loadForecast(const corvella::CommandLine& line) {
    // The clock is cut down to whole minutes, the precision in which loadProduct is given the
    // time.
    auto now = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    forecast::ProductLoad load = forecast::loadProduct(line.windsFile, now, line.windsAnyTime);
    if (!load.loaded) {
        std::cerr << "corvella: " << load.refusal
                  << (load.notCurrent ? " (--winds-any-time takes it all the same)" : "") << "\n";
        return std::nullopt;
    }
    return corvella::ForecastWinds(line.windsFile, std::move(*load.loaded));
}

} // namespace

int main(int argc, char** argv) {
    using corvella::CommandLineAction;
    // With an argc of 0 the length is held at 0; argc - 1 would turn into a huge unsigned size.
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
        // The error_code overload reports a failure here instead of throwing, so it can end in a
        // message and status 1.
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

    // Declared outside the lambda because the planner gets a pointer to it, and because used() and
    // closingLine() are read after the run ends. It stays empty without a winds file, and the
    // planner then receives a null pointer.
    std::optional<corvella::ForecastWinds> forecast;
    if (!line.windsFile.empty()) {
        forecast = loadForecast(line);
        if (!forecast) return 2;
    }
    int status = pc::runOnTerminal(pc::mainProgramCursorLeft, [&](pc::Machine& machine) {
        corvella::runPlannerWith(machine, forecast ? &*forecast : nullptr);
    });
    // After the terminal is restored: the pilot learns which forecast the plans flew through.
    if (forecast && forecast->used()) std::cout << forecast->closingLine() << std::endl;
    return status;
}
