/*
 * Runs the built command line tool as a separate process and judges it from outside: by exit code,
 * error output and the files left behind. Each test works in a temporary directory of its own,
 * where runTool also puts the captured output. The files to be built go to an "out" directory
 * inside it, so that counting them does not include the captures.
 */
#include "decoded_file.hpp"
#include "source_table.hpp"
#include "temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace navdata {
namespace {

using testing::readWholeFile;
using testing::TempDir;

struct ToolRun {
    int exitCode;
    std::string err;
};

// The arguments go to the shell as one unquoted string, so blanks separate them. Each run
// overwrites the output of the one before.
ToolRun runTool(const TempDir& dir, const std::string& arguments) {
    const std::string command = std::string(NAVDATA_TOOL) + " " + arguments + " >" +
                                dir.file("stdout") + " 2>" + dir.file("stderr");
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit; -1 stands for the rest and fails a check
    // for 0.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWholeFile(dir.file("stderr"))};
}

// Counts the direct entries, subdirectories included.
size_t filesIn(const std::filesystem::path& dir) {
    return size_t(std::distance(std::filesystem::directory_iterator(dir),
                                std::filesystem::directory_iterator()));
}

// A successful build must also leave the error output empty.
TEST(Command, BuildWritesTheSevenFiles) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "out");
    const ToolRun run =
        runTool(dir, "build " NAVDATA_SOURCE_DIR "/tests/golden/small.csv " + dir.file("out"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(filesIn(dir.path() / "out"), 7u);
    EXPECT_EQ(readWholeFile(dir.file("out/NAVAIDS.DAT")),
              readWholeFile(NAVDATA_SOURCE_DIR "/tests/golden/NAVAIDS.DAT"));
}

// "out" exists beforehand, so its being empty comes from the refusal and not from a directory that
// could not be opened.
TEST(Command, RefusedBuildWritesNothingAndSaysWhy) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "out");
    const std::string table =
        dir.write("table.csv", std::string(tableHeader) +
                                   "\nNAVAIDS,ALB,VORTAC,-42.7,-73.8,13,115.30,,ALBANY,,\n");
    const ToolRun run = runTool(dir, "build " + table + " " + dir.file("out"));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("line 2 (ALB): southern latitude"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no file written"), std::string::npos) << run.err;
    EXPECT_EQ(filesIn(dir.path() / "out"), 0u);
}

TEST(Command, UnusableArgumentsAreRefused) {
    TempDir dir;
    // Each case needs its own message, since a nonzero exit alone could have another cause. In the
    // last one x, y and z are mere placeholders, so the date has to be refused before they are
    // read.
    const std::pair<std::string, const char*> cases[] = {
        {"", "usage"},
        {"build only-one-argument", "usage"},
        {"build " + dir.file("missing.csv") + " " + dir.file(""), "cannot open"},
        {"import --nav x --apt y", "import needs --airports"},
        {"import --nav x --apt y --airports z --wmm " NAVDATA_SOURCE_DIR
         "/data/WMM2025.COF --date 2031.0",
         "outside the five years"},
    };
    for (const auto& [arguments, message] : cases) {
        const ToolRun run = runTool(dir, arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_NE(run.err.find(message), std::string::npos) << arguments << ": " << run.err;
    }
}

} // namespace
} // namespace navdata
