// corvella --sample: the sample files copied into the user's folder, never over a file of the
// user's, whole or not at all.
#include "corvella/shell/sample_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pc/tests/read_only_folder.h"
#include "pc/tests/temp_folder.h"
#include "pc/tests/write_faults.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;
using pc::testing::contentOf;
using pc::testing::namesIn;
using pc::testing::TempFolder;
using pc::testing::writeBytes;

// Both contents are compared byte for byte after the copy, so the lone CRs inside this one have to
// come through unchanged.
const std::string airplane = "SAMPLE.APL\r 80  118  650  500  53  1.4  .175  .14  .1 \rON\r"
                             "ON\rON\rOFF\rON\rOFF\r\n";
const std::string startUp = "SAMPLE.APL\r\n";

// What one run returned and printed, with normal output and errors kept apart.
struct Copy {
    int status;
    std::string out;
    std::string err;
};

// Two temporary folders play the installation, with its examples folder, and the folder the user
// starts in. Each test gets new ones, with both sample files in examples and nothing in the user's
// folder.
class SampleFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(examples());
        writeBytes(examples() / "SAMPLE.APL", airplane);
        writeBytes(examples() / "DEFAULT.DAT", startUp);
    }
    fs::path examples() const { return installation_ / "examples"; }
    fs::path here() const { return folder_.path(); }
    // Runs the real copy with string streams in place of the console.
    Copy copy() const {
        std::ostringstream out, err;
        int status = copySampleFiles(examples(), here(), out, err);
        return {status, out.str(), err.str()};
    }

    TempFolder installation_;
    TempFolder folder_;
};

// The exact output is pinned, including the order: DEFAULT.DAT is reported first, then SAMPLE.APL,
// then the hint on how to start.
TEST_F(SampleFiles, AreCopiedIntoAFolderWithoutThem) {
    Copy run = copy();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(contentOf(here() / "SAMPLE.APL"), airplane);
    EXPECT_EQ(contentOf(here() / "DEFAULT.DAT"), startUp);
    EXPECT_EQ(namesIn(here()), (std::vector<std::string>{"DEFAULT.DAT", "SAMPLE.APL"}));
    EXPECT_EQ(run.out, "DEFAULT.DAT: copied from " + examples().string() +
                           "\n"
                           "SAMPLE.APL: copied from " +
                           examples().string() + "\nNow start corvella in " + here().string() +
                           ".\n");
    EXPECT_EQ(run.err, "");
}

// A file the PC would open by the name, in any case, is the user's and stays; so does a folder.
TEST_F(SampleFiles, LeaveWhatIsThereUnderTheirNames) {
    struct Existing {
        const char* what;
        const char* name;
        bool folder;
    };
    const Existing cases[] = {
        {"the same name", "SAMPLE.APL", false},
        {"small letters", "sample.apl", false},
        {"a folder", "SAMPLE.APL", true},
    };
    for (const Existing& existing : cases) {
        SCOPED_TRACE(existing.what);
        // Each case starts from an empty folder again, as the case before left files in it.
        fs::remove_all(here());
        fs::create_directory(here());
        if (existing.folder)
            fs::create_directory(here() / existing.name);
        else
            writeBytes(here() / existing.name, "MINE.APL\r 1 \r\n");
        Copy run = copy();
        EXPECT_EQ(run.status, 0) << run.err;
        if (!existing.folder) {
            EXPECT_EQ(contentOf(here() / existing.name), "MINE.APL\r 1 \r\n");
        }
        // The other sample file is still copied: a name that is taken holds back that file alone,
        // and the status stays 0.
        EXPECT_EQ(contentOf(here() / "DEFAULT.DAT"), startUp);
        // Two entries: DEFAULT.DAT and the one that was there. Where the file system tells case
        // apart, a SAMPLE.APL written next to sample.apl would make three.
        EXPECT_EQ(namesIn(here()).size(), 2u);
        // The message gives the sample's name and then the name as found in the folder, so the
        // second case reads "SAMPLE.APL: left as it was, sample.apl is here already".
        EXPECT_NE(run.out.find(std::string("SAMPLE.APL: left as it was, ") + existing.name +
                               " is here already\n"),
                  std::string::npos)
            << run.out;
    }
    // A second run changes nothing and says so.
    Copy again = copy();
    // The folder still holds what the last case left, so DEFAULT.DAT is now in the way as well,
    // and that is no failure.
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("DEFAULT.DAT: left as it was, DEFAULT.DAT is here already\n"),
              std::string::npos)
        << again.out;
}

// DEFAULT.DAT is the first to be written, so it is the one named in the error. Nothing goes to
// normal output, not even a line for a copy that was tried.
TEST_F(SampleFiles, AFolderThatTakesNoFileIsAFailureThatCopiesNothing) {
    Copy run;
    {
        // Limits the read-only state to the run itself; the result is kept outside the block for
        // the checks.
        pc::testing::ReadOnlyFolder readOnly(here());
        run = copy();
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "corvella: cannot write DEFAULT.DAT in " + here().string() +
                           ": Permission denied; nothing was copied\n");
    EXPECT_TRUE(namesIn(here()).empty());
}

// A missing examples folder is reported with the system's reason. A folder that is there but empty
// has no such reason to give, so the line ends after the path. Both give status 1.
TEST_F(SampleFiles, WithoutTheExamplesNothingIsCopied) {
    fs::remove_all(examples());
    Copy run = copy();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "corvella: no sample files in " + examples().string() +
                           ": No such file or directory\n");
    fs::create_directory(examples());
    run = copy();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "corvella: no sample files in " + examples().string() + "\n");
    EXPECT_TRUE(namesIn(here()).empty());
}

// Both files or neither: a failure at any step of the second copy takes back the first.
TEST_F(SampleFiles, EveryStepFailingOrEndingTheProcessLeavesBothFilesOrNeither) {
    // The three functions prepare a fresh folder, run the copy and check what is left, once for
    // each write step made to fail. As copy() gives only a status, any failure is passed on as the
    // injected error.
    auto steps = pc::testing::atEveryWriteStep(
        [&] {
            fs::remove_all(here());
            fs::create_directory(here());
        },
        [&] { return copy().status == 0 ? std::error_code() : pc::testing::injectedError(); },
        [&](const pc::testing::InjectedFault& fault) {
            SCOPED_TRACE(fault.description());
            std::vector<std::string> names = namesIn(here());
            // A file that is missing has no content and compares unequal, so both is true only
            // with two whole files in place.
            bool both = contentOf(here() / "SAMPLE.APL") == airplane &&
                        contentOf(here() / "DEFAULT.DAT") == startUp;
            // A process that has ended can't take back its first copy, so one file alone is
            // accepted here. What may not happen is a file under its final name with only part of
            // its content.
            if (fault.processEnded) {
                // Ended between the two copies, the first stands whole on its own; a copy
                // ended before its rename leaves only its hidden temporary file.
                for (const auto& [name, content] :
                     {std::pair{"SAMPLE.APL", airplane}, std::pair{"DEFAULT.DAT", startUp}}) {
                    auto written = contentOf(here() / name);
                    EXPECT_TRUE(!written || written == content) << name;
                }
                return;
            }
            // A failure the copy reported must have left the folder empty. One it did not report
            // must have done no harm, with both files whole and no temporary file beside them.
            if (fault.reported) {
                EXPECT_TRUE(names.empty());
            } else {
                EXPECT_TRUE(both);
                EXPECT_EQ(names.size(), 2u);
            }
        });
    // Pins how many steps were tried, so a copy that gains or loses a write step shows up here.
    EXPECT_EQ(steps, 10u);
}

} // namespace
} // namespace corvella
