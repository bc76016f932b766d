// The planner's small files (DEFAULT.DAT, airplane files, route files) when they are far too
// large or no regular file: each is refused at once, as a missing or unreadable file is, and
// costs no memory by its size.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "pc/tests/odd_files.h"
#include "planner_fixture.h"
#include "route_files_fixture.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;

using Prepare = std::function<void(const fs::path&)>;

// The file is sparse, so it reports 2^30 bytes without the test having to write them.
Prepare gigabyteFile() {
    return [](const fs::path& path) { pc::testing::makeSparseFile(path, off_t(1) << 30); };
}

// Opening a pipe for reading normally blocks until a writer appears, so a planner that simply
// opened it would hang here. mkfifo fails if the path exists, and the ASSERT then leaves the
// lambda, not the test.
Prepare namedPipe() {
    return [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); };
}

Prepare endlessDevice() {
    return [](const fs::path& path) { fs::create_symlink("/dev/zero", path); };
}

// Finds a message wherever it stands, for tests that do not fix its row.
bool anyRowHolds(const pc::testing::ScriptedMachine& pc, const std::string& text) {
    for (int row = 1; row <= pc::screenRows; ++row)
        if (pc.trimmedRow(row).find(text) != std::string::npos) return true;
    return false;
}

// A file too large is one that could not be read; one that is no regular file counts as
// missing.
TEST(OddSmallFiles, AStartUpFileTooLargeOrNoFileIsExplainedAsAtAMissingOne) {
    struct Case {
        const char* what;
        const char* name;
        Prepare prepare;
        const char* secondLine;
    };
    const char* notRead =
        "   could not be read.   Select the <L>ist option from the  PRIMARY DEFAULTS";
    const char* notFound =
        "   was not found.   Select the <L>ist option from the  PRIMARY DEFAULTS";
    const Case cases[] = {
        {"DEFAULT.DAT of a gigabyte", "DEFAULT.DAT", gigabyteFile(), notRead},
        {"DEFAULT.DAT a named pipe", "DEFAULT.DAT", namedPipe(), notFound},
        {"the airplane file of a gigabyte", "SAMPLE.APL", gigabyteFile(), notRead},
        {"the airplane file a named pipe", "SAMPLE.APL", namedPipe(), notFound},
        {"the airplane file a link to /dev/zero", "SAMPLE.APL", endlessDevice(), notFound},
    };
    for (const Case& c : cases) {
        testing::Planner pc;
        // The fixture has written both start-up files; the one under test must go first, because
        // neither mkfifo nor create_symlink replaces an existing file.
        fs::remove(pc.here() / c.name);
        c.prepare(pc.here() / c.name);
        // Taken after the fixture is set up, so that the difference covers the run of the planner.
        // Reading the gigabyte whole would add about 1024 megabytes, far above the 64 allowed.
        const long before = pc::testing::peakMegabytes();
        // The script holds nothing beyond the key for the title panel, so the run ends at the
        // message's wait for a key.
        EXPECT_EQ(pc.start(), -1) << c.what;
        EXPECT_LT(pc::testing::peakMegabytes() - before, 64) << c.what;
        EXPECT_EQ(pc.trimmedRow(12),
                  "   The file DEFAULT.DAT, or the Airplane file (.APL) which it points to,")
            << c.what;
        EXPECT_EQ(pc.trimmedRow(13), c.secondLine) << c.what;
        EXPECT_EQ(pc.trimmedRow(16),
                  "   Airplane file as the Start-up (default) file  ...any key to continue")
            << c.what;
    }
}

TEST(OddSmallFiles, ARouteFileTooLargeOrNoFileCouldNotBeRead) {
    struct Case {
        const char* what;
        Prepare prepare;
    };
    const Case cases[] = {
        {"a gigabyte", gigabyteFile()},
        {"a named pipe", namedPipe()},
        {"a link to /dev/zero", endlessDevice()},
        {"one byte more than a small file may hold",
         [](const fs::path& path) {
             // One byte past the limit: "ABC\r\n" has 5 characters, and 5 + (limit - 4) is limit +
             // 1. The first line is ordinary text, so the size is what gets the file refused.
             pc::testing::ScriptedMachine().writeFile(
                 path, "ABC\r\n" + std::string(pc::smallFileLimit - 4, ' '));
         }},
    };
    for (const Case& c : cases) {
        testing::RouteFilesRun pc;
        c.prepare(pc.here() / "BIG.RTE");
        // The name is typed without its extension; the message expected below shows BIG.RTE.
        pc.type("SBIG\r");
        const long before = pc::testing::peakMegabytes();
        EXPECT_EQ(pc.start(false), -1) << c.what;
        EXPECT_LT(pc::testing::peakMegabytes() - before, 64) << c.what;
        EXPECT_TRUE(
            anyRowHolds(pc, "Route file BIG.RTE could not be read   ...any key to continue"))
            << c.what;
        // A refused file must not leave the program state claiming that its route came from disk.
        EXPECT_FALSE(pc.state.routeFromFile) << c.what;
    }
}

} // namespace
} // namespace corvella
