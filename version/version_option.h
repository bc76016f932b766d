// `--version` of every program of the suite: the suite's version and, on one line, the
// navigation data that drive B: of the program's installation holds and how old they are.
#pragma once

#include "formats/navdata_info.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace suite {

// "corvella 4.1" and "Navigation data: ..." (each with a line end).
std::string versionText(std::string_view program, const std::filesystem::path& driveB,
                        formats::Date today);

// When the only argument is --version: prints the text for the running program's drive B: to
// standard output and returns the exit status 0. Nothing for any other arguments.
std::optional<int> answerVersionOption(int argc, char** argv, std::string_view program);

} // namespace suite
