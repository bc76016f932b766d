// `update`, `check` and `info` as a user runs them: from the fixture folders into a drive B:
// folder, with the refusals that change nothing in the drive.
#include "decoded_file.hpp"
#include "install.hpp"
#include "pc/tests/write_faults.h"
#include "pc/write_steps.h"
#include "temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/wait.h>

namespace navdata {
namespace {

namespace fs = std::filesystem;
using pc::testing::contentOf;
using pc::testing::namesIn;
using testing::readWholeFile;
using testing::TempDir;

// Ends in a slash, since folder and file names are appended directly. It must stay above the next
// constant, which is built from it during initialisation.
const std::string fixtures = NAVDATA_SOURCE_DIR "/tests/fixtures/";
// Starts with a space so that it can follow a command word directly, as in "update" + sources.
const std::string sources =
    " --nasr " + fixtures + "nasr --ourairports " + fixtures + "ourairports";
const std::string model = " --wmm " NAVDATA_SOURCE_DIR "/data/WMM2025.COF";

// One finished run of the tool: status is its exit code, or -1 if it did not exit by itself, for
// example when a signal ended it.
struct ToolRun {
    int status;
    std::string out, err;
};

// Runs the tool through the shell and waits for it. Both output streams go to files in the work
// folder, never the drive, so they do not show up in a snapshot of the drive; each run overwrites
// those of the run before. The arguments are not quoted, so a path with a space in it would be
// split.
ToolRun run(const TempDir& work, const std::string& tool, const std::string& arguments) {
    const std::string command =
        tool + " " + arguments + " >" + work.file("out") + " 2>" + work.file("err");
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so it has to be unpacked before it can
    // be compared with 0, 1 or 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWholeFile(work.file("out")),
            readWholeFile(work.file("err"))};
}

ToolRun run(const TempDir& work, const std::string& arguments) {
    return run(work, NAVDATA_TOOL, arguments);
}

// Every file of a folder and its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // Goes one level deep: a folder is recorded by name with a fixed marker, so a staging folder
    // left behind shows as a difference, but a change inside an existing folder does not.
    for (const std::string& name : namesIn(folder))
        files[name] = fs::is_directory(folder / name) ? "<folder>" : *contentOf(folder / name);
    return files;
}

// A drive holding the supplied set of the build.
void copySuppliedSet(const fs::path& drive) {
    // Overlays and MANUAL4 are left out, and so are subfolders. The drive must be an existing
    // folder, as copy_file creates none.
    for (const auto& entry : fs::directory_iterator(NAVDATA_SHARE_DIR))
        if (entry.is_regular_file() && entry.path().extension() != ".OVL" &&
            entry.path().filename() != "MANUAL4")
            fs::copy_file(entry.path(), drive / entry.path().filename());
}

// One drive goes through the whole sequence: update from both sources, check, info, then a second
// update from NASR alone. Each step relies on what the one before left in the drive, so their
// order matters.
TEST(UpdateCommand, InstallsTheCurrentSourcesAndReportsWhatChanged) {
    TempDir work, drive;
    copySuppliedSet(drive.path());
    const ToolRun update = run(work, "update" + sources + model + " --drive " + drive.file(""));
    // Fatal, because everything below reads the result of this installation.
    ASSERT_EQ(update.status, 0) << update.err;
    // Counts first, then the lines; the first 50 of a kind.
    EXPECT_EQ(update.out.find("Changes against the navigation data of drive B: (" + drive.file("") +
                              "):\n                    added   removed"),
              0u)
        << update.out;
    // The line break in front and the count in the heading tie the match to a section with exactly
    // one entry; the old and new values are looked for separately below.
    EXPECT_NE(update.out.find("\nNew frequency (1):\n  NAVAIDS.DAT   ALB   VORTAC   ALBANY  "),
              std::string::npos)
        << update.out;
    EXPECT_NE(update.out.find("115.3 -> 115.4\n"), std::string::npos);
    // The default listing is cut off, so the hint at the option that shows the rest has to appear.
    EXPECT_NE(update.out.find("more (--changes all lists every one)"), std::string::npos);
    EXPECT_NE(update.out.find("Installed 9 files into drive B: (" + drive.file("") +
                              "): NASR cycle effective 2026-08-06"),
              std::string::npos)
        << update.out;
    // Not on a terminal: no progress counter.
    EXPECT_EQ(update.err.find('\r'), std::string::npos);
    EXPECT_NE(update.err.find("import: left out 1: NASR airports closed (ARPT_STATUS CP)\n"),
              std::string::npos)
        << update.err;

    EXPECT_TRUE(fs::exists(drive.path() / "AIRPORTS.INF"));
    // The staging folder exists only while an installation is under way; its absence shows that
    // the update was finished and cleaned up.
    EXPECT_FALSE(fs::exists(drive.path() / stagingFolderName));
    const ToolRun check = run(work, "check --drive " + drive.file(""));
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_NE(check.out.find("The files form one whole set"), std::string::npos);

    const ToolRun info = run(work, "info --drive " + drive.file(""));
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.out.find("Corvella navigation data, layout 1\nSource: FAA NASR 28-day "
                            "subscription"),
              0u)
        << info.out;
    EXPECT_NE(info.out.find("File: AIRPORTS.INF, 3 airports,"), std::string::npos) << info.out;
    const ToolRun airport = run(work, "info KBOS --drive " + drive.file(""));
    // Compared whole rather than searched, so an extra runway or frequency, or a change in the
    // column layout, fails here.
    EXPECT_EQ(airport.out, "KBOS (AIRPORT1.DAT) GENERAL EDWARD LAWRENCE LOGAN INTL\n"
                           "  Runways:\n"
                           "    04L/22R   7861 x 150 ft    ASPH-CONC    lighted\n"
                           "  Frequencies:\n"
                           "    TWR     128.800  BOSTON TWR\n"
                           "    ATIS    135.000  ATIS\n");
    const ToolRun unknown = run(work, "info KXYZ --drive " + drive.file(""));
    // A well-formed question without an answer exits with 1; status 2 is kept for wrong arguments.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "corvella-navdata: AIRPORTS.INF has no details of KXYZ\n");

    // With the NASR files alone, the airport details of the former set are not kept.
    const ToolRun nasrOnly =
        run(work, "update --nasr " + fixtures + "nasr" + model + " --drive " + drive.file(""));
    EXPECT_EQ(nasrOnly.status, 0) << nasrOnly.err;
    EXPECT_NE(nasrOnly.out.find("AIRPORTS.INF is not of the new set and is removed."),
              std::string::npos)
        << nasrOnly.out;
    EXPECT_FALSE(fs::exists(drive.path() / "AIRPORTS.INF"));
    // The set must also be whole without AIRPORTS.INF: check may not demand a file that the new
    // set does not have.
    EXPECT_EQ(run(work, "check --drive " + drive.file("")).status, 0);
}

// Feeds the table that import writes back into build, so the two commands have to agree on its
// format.
TEST(UpdateCommand, ImportWritesTheTableOfTheCurrentSources) {
    TempDir work;
    const ToolRun import = run(work, "import" + sources + model + " --out " + work.file("t.csv"));
    ASSERT_EQ(import.status, 0) << import.err;
    const std::string table = readWholeFile(work.file("t.csv"));
    // The line breaks at both ends make this match a complete row, so a field added before or
    // after it would be noticed.
    EXPECT_NE(table.find("\nNAVAIDS,XQV,VOR-DME,42.50000000,-72.50000000,13,113.85,,TESTVILLE,"
                         "TESTVILLE,MA\n"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("\nAIRPORT1,KBOS,AIRPORT,"), std::string::npos);
    // A folder of its own, because the work folder already holds out, err and the table, which
    // would be counted with the built files.
    TempDir out;
    EXPECT_EQ(run(work, "build " + work.file("t.csv") + " " + out.file("")).status, 0);
    EXPECT_EQ(namesIn(out.path()).size(), 7u);
}

// Compares names and bytes before and after, so a file added, removed or rewritten by the dry run
// is caught, not just a changed NAVAIDS.DAT.
TEST(UpdateCommand, ADryRunChangesNothing) {
    TempDir work, drive;
    copySuppliedSet(drive.path());
    const auto before = snapshot(drive.path());
    const ToolRun dry = run(work, "update" + sources + model + " --dry-run --changes all --drive " +
                                      drive.file(""));
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE(dry.out.find("Dry run: nothing was installed."), std::string::npos) << dry.out;
    // With --changes all nothing is cut off, so the hint that the default listing prints must be
    // missing.
    EXPECT_EQ(dry.out.find("more (--changes all"), std::string::npos);
    // Shut down in the new cycle.
    EXPECT_NE(dry.out.find("\n  NAVAIDS.DAT   GDM   VOR-DME  GARDNER                          "
                           "42.328/072.035  110.6\n"),
              std::string::npos)
        << dry.out;
    EXPECT_EQ(snapshot(drive.path()), before);
}

// One refused source folder: files maps each file name to the bytes written there, and message is
// a part of the expected error text.
struct BadSource {
    const char* what;
    std::map<std::string, std::string> files; // of the NASR folder
    const char* message;
};

TEST(UpdateCommand, BadSourcesAreRefusedAndTheDriveIsLeftAsItWas) {
    const std::string nav = readWholeFile(fixtures + "nasr/NAV_BASE.csv");
    const std::string apt = readWholeFile(fixtures + "nasr/APT_BASE.csv");
    // Only the first match is replaced, which is the column name in the header; the rows stay
    // intact. The length 6 covers the four letters and both quotes.
    std::string noFreq = nav;
    noFreq.replace(noFreq.find("\"FREQ\""), 6, "\"FREQUENCY\"");
    std::string unreadable = apt;
    // Spoils each field that starts with -7, so that for example -71.0 becomes x71.0 and is no
    // longer a number. The replacement is as long as the original, so row lengths and later
    // positions do not shift. The expected message counts 9 of 10 rows as unreadable.
    for (std::size_t at = unreadable.find(",-7"); at != std::string::npos;
         at = unreadable.find(",-7", at + 1))
        unreadable.replace(at, 3, ",x7");
    const BadSource cases[] = {
        {"a needed column missing",
         {{"NAV_BASE.csv", noFreq}, {"APT_BASE.csv", apt}},
         "NAV_BASE.csv line 1: the header lacks the column FREQ; the file is refused\n"},
        {"a truncated file",
         {{"NAV_BASE.csv", nav}, {"APT_BASE.csv", apt.substr(0, apt.size() / 2)}},
         "it is cut short; the file is refused\n"},
        {"a mostly unreadable file",
         {{"NAV_BASE.csv", nav}, {"APT_BASE.csv", unreadable}},
         "APT_BASE.csv: 9 of 10 rows cannot be read; the file is refused\n"},
        {"a folder with neither file",
         {{"notes.txt", "nothing"}},
         "holds neither NAV_BASE.csv nor APT_BASE.csv"},
    };
    for (const BadSource& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh folders for each case, so that no source file or drive content carries over from
        // the case before.
        TempDir work, drive, source;
        copySuppliedSet(drive.path());
        for (const auto& [name, bytes] : c.files)
            source.write(name, bytes);
        // Taken after the supplied set is in place, so the comparison at the end covers a drive
        // with real contents, not an empty one.
        const auto before = snapshot(drive.path());
        const ToolRun update =
            run(work, "update --nasr " + source.file("") + model + " --drive " + drive.file(""));
        EXPECT_EQ(update.status, 1);
        EXPECT_EQ(update.err.rfind("corvella-navdata: ", update.err.rfind("corvella-navdata: ")),
                  update.err.rfind("corvella-navdata: "));
        EXPECT_NE(update.err.find(c.message), std::string::npos) << update.err;
        // The refusal comes before the report of changes, so standard output stays empty.
        EXPECT_EQ(update.out, "");
        EXPECT_EQ(snapshot(drive.path()), before);
    }
}

// Wrong arguments give status 2. The folders x and y are never made, so these messages have to
// come from checking the arguments, not from reading the sources. The last cases below are correct
// commands on unsuitable drives and give 1.
TEST(UpdateCommand, WrongArgumentsAreRefused) {
    TempDir work, drive;
    const std::pair<std::string, const char*> cases[] = {
        {"update --drive " + drive.file(""), "update needs --nasr DIR or --ourairports DIR"},
        {"update --nasr x --changes some --drive " + drive.file(""),
         "--changes takes the word all"},
        {"update --nasr x --fast --drive " + drive.file(""), "unknown option --fast"},
        {"update --nasr x --nasr y --drive " + drive.file(""), "--nasr is given twice"},
        {"update --nasr", "--nasr needs a value"},
        {"info A B --drive " + drive.file(""), "info takes one airport identifier"},
        {"import", "import needs --nasr DIR or --ourairports DIR"},
        {"import --nasr x --apt y", "import takes either"},
    };
    for (const auto& [arguments, message] : cases) {
        const ToolRun r = run(work, arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_NE(r.err.find(message), std::string::npos) << arguments << ": " << r.err;
    }
    const ToolRun noDrive = run(work, "check --drive " + drive.file("missing"));
    EXPECT_EQ(noDrive.status, 1);
    EXPECT_NE(noDrive.err.find("is no folder"), std::string::npos) << noDrive.err;
    // This test copies nothing into the drive, so the folder exists but has no set to describe.
    const ToolRun noInfo = run(work, "info --drive " + drive.file(""));
    EXPECT_EQ(noInfo.status, 1);
    EXPECT_NE(noInfo.err.find("holds no NAVDATA.TXT"), std::string::npos) << noInfo.err;
}

// The second rename into place fails: the update is left unfinished after COMMIT.
std::size_t stepsTaken = 0;
// Counted from zero: stepsTaken is compared before it is incremented, so 0 would fail the very
// first step.
std::size_t failingStep = 0;
// Fails exactly one step and lets those before and after it pass. Both counters are globals
// because the hook is installed by name and has no other way to reach the test's values.
std::error_code failAtChosenStep(pc::WriteStep) {
    return stepsTaken++ == failingStep ? pc::testing::injectedError() : std::error_code();
}

TEST(UpdateCommand, TheNextUpdateCompletesAnInterruptedOneBeforeItInstalls) {
    TempDir work, drive;
    copySuppliedSet(drive.path());
    const std::map<std::string, std::string> next = {
        {"NAVAIDS.DAT", readWholeFile(NAVDATA_SOURCE_DIR "/tests/golden/NAVAIDS.DAT")},
        {"US", readWholeFile(NAVDATA_SOURCE_DIR "/tests/golden/US")}};
    // Must be reset before the hook is set, or steps counted earlier would shift the failure to
    // another place.
    stepsTaken = 0;
    // With two files this is (2 + 1) * 5 + 2 = 17. Steps 0 to 14 stage both files and COMMIT at
    // five steps each, 15 and 16 put the first file into place, and 17 is the rename of the
    // second. A change in the number of steps per file moves this point.
    failingStep = (next.size() + 1) * 5 + 2; // the second rename into place
    pc::setWriteStepHook(failAtChosenStep);
    EXPECT_THROW(installSet(drive.path(), next, {}), std::runtime_error);
    // The hook belongs to this process, so the tool started below is not affected by it, but later
    // tests here would be. EXPECT_THROW does not end the test when it fails, so this line is still
    // reached.
    pc::setWriteStepHook(nullptr);
    // Without COMMIT the staged files would not count as an update to be completed, and the rest
    // would test something else.
    ASSERT_TRUE(fs::exists(drive.path() / stagingFolderName / "COMMIT"));
    // One file is new and the other still old at this point, and check must not pass such a drive.
    EXPECT_EQ(run(work, "check --drive " + drive.file("")).status, 1);

    const ToolRun update = run(work, "update" + sources + model + " --drive " + drive.file(""));
    ASSERT_EQ(update.status, 0) << update.err;
    // The completion is reported first, ahead of the changes. The first file was already in place,
    // hence 1 of 2.
    EXPECT_EQ(update.out.find("An update interrupted while it installed the new files was "
                              "completed (1 of 2 files were still to be installed).\n"),
              0u)
        << update.out;
    EXPECT_FALSE(fs::exists(drive.path() / stagingFolderName));
    EXPECT_EQ(run(work, "check --drive " + drive.file("")).status, 0);
}

TEST(UpdateCommand, AnUnfinishedUpdateThatCannotBeCompletedGivesWayToTheNewSet) {
    TempDir work, drive;
    copySuppliedSet(drive.path());
    fs::create_directory(drive.path() / stagingFolderName);
    drive.write(std::string(stagingFolderName) + "/NAVAIDS.DAT", "damaged");
    // COMMIT is present, so the update looks ready to complete, but its text cannot be followed.
    drive.write(std::string(stagingFolderName) + "/COMMIT", "not a list of steps\n");
    // Without sources this command gives status 2 on a drive with nothing pending, as
    // WrongArgumentsAreRefused shows. Here the staging folder makes it a request to finish the
    // pending update, which fails with 1 and must leave that folder for the next run to find.
    EXPECT_EQ(run(work, "update --drive " + drive.file("")).status, 1);
    // With sources there is a new set to install, so the same damage is only reported and the
    // pending update is dropped.
    const ToolRun update = run(work, "update" + sources + model + " --drive " + drive.file(""));
    ASSERT_EQ(update.status, 0) << update.err;
    EXPECT_EQ(update.out.find("The unfinished update cannot be completed (cannot read "), 0u)
        << update.out;
    EXPECT_FALSE(fs::exists(drive.path() / stagingFolderName));
    EXPECT_EQ(run(work, "check --drive " + drive.file("")).status, 0);
}

// Lays out an installation with bin and share/corvella side by side and runs the copied tool from
// it. No call passes --drive or --wmm, so both the drive and the magnetic model have to be found
// from the tool's own location.
TEST(UpdateCommand, DriveBIsTheShareOfTheToolsOwnInstallation) {
    TempDir work, prefix;
    fs::create_directories(prefix.path() / "bin");
    fs::create_directories(prefix.path() / "share/corvella");
    fs::copy_file(NAVDATA_TOOL, prefix.path() / "bin/corvella-navdata");
    fs::copy_file(NAVDATA_SOURCE_DIR "/data/WMM2025.COF",
                  prefix.path() / "share/corvella/WMM2025.COF");
    const std::string tool = prefix.file("bin/corvella-navdata");
    // Before the first update the folder holds only the coefficient file, and --version must still
    // work and name the folder it looked in.
    const ToolRun before = run(work, tool, "--version");
    EXPECT_EQ(before.out, "corvella-navdata 4.1\nNavigation data: drive B: (" +
                              prefix.file("share/corvella") + ") holds no NAVDATA.TXT\n");
    const ToolRun update = run(work, tool, "update" + sources);
    ASSERT_EQ(update.status, 0) << update.err;
    EXPECT_NE(update.out.find("No navigation files are installed: every facility is new."),
              std::string::npos);
    EXPECT_TRUE(fs::exists(prefix.path() / "share/corvella/NAVAIDS.DAT"));
    const ToolRun after = run(work, tool, "--version");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It stops before the OurAirports date, which is left unchecked.
    EXPECT_EQ(after.out.rfind("corvella-navdata 4.1\nNavigation data: NASR cycle effective "
                              "2026-08-06, OurAirports of ",
                              0),
              0u)
        << after.out;
    EXPECT_EQ(run(work, tool, "check").status, 0);
}

} // namespace
} // namespace navdata
