// Current data end to end: corvella-navdata updates drive B: of an installation of its own
// from the fixture folders of the current sources, and that installation's planner then plans
// with the new data. Drive B: is found from the program's place, so the installation is a
// prefix with copies of the built programs in bin/ and the supplied data in share/corvella.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "e2e/corvella_fixture.h"
#include "e2e/terminal_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const std::string fixtures = std::string(CORVELLA_SOURCE_DIR) + "/tools/navdata/tests/fixtures/";

struct Installation {
    TemporaryFolder prefix;
    fs::path bin() const { return prefix.path() / "bin"; }
    fs::path share() const { return prefix.path() / "share/corvella"; }

    Installation() {
        fs::create_directories(bin());
        fs::create_directories(share());
        for (const char* program : {"corvella", "corvella-navdata"})
            fs::copy_file(programPath(program), bin() / program);
        fs::copy(CORVELLA_SHARE_DIR, share(), fs::copy_options::recursive);
    }
};

std::vector<std::string> updateArguments() {
    return {"update", "--nasr", fixtures + "nasr", "--ourairports", fixtures + "ourairports"};
}

TEST(CurrentData, TheProgressOfAnUpdateShowsOnATerminalOnly) {
    Installation installation;
    SessionOptions options;
    options.arguments = updateArguments();
    options.arguments.push_back("--dry-run");
    TerminalSession session(installation.bin() / "corvella-navdata", options);
    auto status = session.waitForExit();
    ASSERT_TRUE(status && status->exited) << session.output();
    EXPECT_EQ(status->code, 0) << session.output();
    // Each file read, with the bytes read of all its bytes, on one line that a carriage
    // return redraws: the start of a long path gives way.
    std::vector<std::string> counters;
    for (std::size_t at = session.output().find("\rreading "); at != std::string::npos;
         at = session.output().find("\rreading ", at + 1))
        counters.push_back(session.output().substr(
            at + 1, session.output().find_first_of("\r\n", at + 1) - at - 1));
    for (const std::string& counter : counters)
        EXPECT_LE(counter.size(), 79u) << counter;
    for (const char* file : {"nasr/NAV_BASE.csv", "nasr/APT_BASE.csv", "ourairports/airports.csv",
                             "ourairports/navaids.csv", "ourairports/runways.csv",
                             "ourairports/airport-frequencies.csv"})
        EXPECT_TRUE(std::any_of(counters.begin(), counters.end(), [&](const std::string& c) {
            return c.find(std::string(file) + ": ") != std::string::npos;
        })) << file;
    EXPECT_NE(session.output().find("NAV_BASE.csv: 0.0 of 0.0 MB (100%)"), std::string::npos)
        << session.output();

    const PlainRun plain = runWithoutTerminal(installation.bin() / "corvella-navdata",
                                              installation.prefix.path(), options.arguments);
    EXPECT_EQ(plain.status.code, 0) << plain.standardError;
    EXPECT_EQ(plain.standardError.find("reading "), std::string::npos) << plain.standardError;
    EXPECT_EQ(plain.standardError.find('\r'), std::string::npos);
}

TEST(CurrentData, ThePlannerUsesTheUpdatedDataOfItsDriveB) {
    Installation installation;
    const PlainRun update = runWithoutTerminal(installation.bin() / "corvella-navdata",
                                               installation.prefix.path(), updateArguments());
    ASSERT_EQ(update.status.code, 0) << update.standardError;
    ASSERT_NE(update.standardOutput.find("Installed 9 files into drive B: (" +
                                         installation.share().string() + ")"),
              std::string::npos)
        << update.standardOutput;

    TemporaryFolder folder;
    copyDemoFiles(folder.path());
    SessionOptions options;
    options.workingDirectory = folder.path();
    TerminalSession session(installation.bin() / "corvella", options);
    ASSERT_TRUE(passTitlePanel(session));
    // GDM, shut down in the new cycle, is not found; XQV, new in it, is.
    ASSERT_TRUE(typeRoute(session, "5500", {"KBOS", "GDM", "ALB", "KALB"}));
    ASSERT_TRUE(session.waitForText("Waypoint * GDM   * not found.", 15)) << session.output();
    session.send("C");
    ASSERT_TRUE(session.waitForText("<--Enter correct waypoint or", 15));
    session.send("XQV\r");
    ASSERT_TRUE(session.waitForText(" <P>rint <O>ptions or <ESC>?")) << session.output();
    session.waitForQuiet();
    EXPECT_EQ(session.trimmedRow(1),
              "  SAMPLE.APL                *** FLIGHT PLAN ***                   KBOS to KALB");
    // Boston Logan with the new cycle's elevation (ELEV 19.1).
    EXPECT_EQ(session.trimmedRow(5).substr(0, 11), " KBOS -----") << session.row(5);
    EXPECT_EQ(session.trimmedRow(6), "e19");
    // The new VOR/DME on 113.85 MHz, in the record's four-digit form of a 50 kHz step.
    EXPECT_EQ(session.trimmedRow(7).substr(0, 11), " XQV  1385 ") << session.row(7);
    // Albany VORTAC on its new frequency.
    EXPECT_EQ(session.trimmedRow(9).substr(0, 12), " ALB  115.4 ") << session.row(9);
    EXPECT_EQ(session.trimmedRow(11).substr(0, 11), " KALB -----") << session.row(11);
    EXPECT_EQ(session.trimmedRow(12), "e285");

    session.send(keys::escape);
    ASSERT_TRUE(session.waitForText(" Return to PRIMARY DEFAULTS Screen? (Y/N)"));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    EXPECT_TRUE(quitPlanner(session));
}

TEST(CurrentData, EveryProgramTellsItsVersionAndTheDataCycleOfItsDriveB) {
    for (const char* program : {"corvella", "wptedit", "blankform", "readview", "helpview",
                                "corvella-navdata", "corvella-print"}) {
        SCOPED_TRACE(program);
        if (!fs::exists(programPath(program))) continue;
        TemporaryFolder folder;
        const PlainRun run = runWithoutTerminal(programPath(program), folder.path(), {"--version"});
        EXPECT_TRUE(run.status.exited);
        EXPECT_EQ(run.status.code, 0);
        const std::string first = std::string(program) + " 4.1\n";
        EXPECT_EQ(run.standardOutput.substr(0, first.size()), first) << run.standardOutput;
        EXPECT_NE(run.standardOutput.find("\nNavigation data: data cycle 2013.10, built "),
                  std::string::npos)
            << run.standardOutput;
        EXPECT_NE(run.standardOutput.find(" (supplied with the suite, not current; older than a "
                                          "year)\n"),
                  std::string::npos)
            << run.standardOutput;
        EXPECT_EQ(run.standardError, "");
    }
}

} // namespace
} // namespace e2e
