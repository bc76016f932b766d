// The planner in a pseudo-terminal with named pipes and a device where its data files belong:
// each counts as a missing file, and the planner goes on instead of waiting for good.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "e2e/corvella_fixture.h"

namespace e2e {
namespace {

TEST(OddFilesEndToEnd, NamedPipesAndDevicesInTheFolderCountAsMissingFiles) {
    TemporaryFolder folder;
    copyDemoFiles(folder.path());
    ASSERT_EQ(::mkfifo((folder.path() / "NAVAIDS.DAT").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((folder.path() / "AIRPORT1.DAT").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", folder.path() / "YOURDATA.DAT");

    TerminalSession session = startPlanner(folder.path());
    ASSERT_TRUE(passTitlePanel(session));
    ASSERT_TRUE(typeRoute(session, "", {"ABC", "KXYZ"}));
    ASSERT_TRUE(session.waitForText("Waypoint * ABC   * not found.", 15)) << session.output();
    EXPECT_TRUE(anyRowHolds(session, "CAUTION: NAVAIDS.DAT not found")) << session.output();
    session.send("R");
    ASSERT_TRUE(session.waitForText("*** WAYPOINT ENTRY ***", 1)) << session.output();
}

} // namespace
} // namespace e2e
