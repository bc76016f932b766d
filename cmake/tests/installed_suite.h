// The suite installed with `cmake --install` under a fresh prefix, for the tests of the
// installation: commands run through the shell, and a fixture that installs before each test.
#pragma once

#include "e2e/terminal_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace installed {

namespace fs = std::filesystem;

struct CommandRun {
    int status = -1;
    std::string out; // standard output and standard error together
};

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A command of the shell; its output is kept in a file of the folder.
inline CommandRun run(const std::string& command, const fs::path& folder) {
    fs::path out = folder / "command-output";
    int status = std::system((command + " > " + out.string() + " 2>&1").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(out)};
}

class InstalledSuite : public ::testing::Test {
  protected:
    void SetUp() override {
        CommandRun install = run(std::string(CMAKE_COMMAND) + " --install " + CORVELLA_BUILD_DIR +
                                     " --prefix " + prefix().string(),
                                 scratch_.path());
        ASSERT_EQ(install.status, 0) << install.out;
    }

    fs::path prefix() const { return scratch_.path() / "prefix"; }

    e2e::TemporaryFolder scratch_;
    e2e::TemporaryFolder user_; // the folder a user starts the programs in
};

} // namespace installed
