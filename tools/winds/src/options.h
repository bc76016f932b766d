// The command line of corvella-winds.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace winds {

struct Options {
    std::string file;
    std::optional<float> altitude;     // --at FEET
    std::vector<std::string> stations; // --station ID, in capitals
    std::vector<std::string> near;     // --near ID, in capitals
    bool anyTime = false;              // --any-time
    bool help = false;
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error; // what is wrong with the arguments, when there are no options
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);

extern const char* const usage;

} // namespace winds
