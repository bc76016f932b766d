// Files of the source tree that the planner's tests start from: the demo airplane files, the
// hand-made fixtures and the golden print-outs.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace corvella::testing {

// A file by its path from the top of the source tree, its bytes as they are.
inline std::string sourceFile(const std::string& relative) {
    std::ifstream in(std::string(CORVELLA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string demoFile(const std::string& name) {
    return sourceFile("corvella/demo/" + name);
}

inline std::string fixtureFile(const std::string& name) {
    return sourceFile("corvella/tests/fixtures/" + name);
}

inline std::string goldenFile(const std::string& name) {
    return sourceFile("corvella/tests/golden/" + name);
}

} // namespace corvella::testing
