/*
 * Runs argument lists through parseCommandLine and compares the action and the exact refusal text.
 * One table covers the options that stand alone, the other the forecast options, which may be
 * combined with each other but with nothing else. A new option or message needs its row here,
 * since the texts are matched whole.
 */
#include "corvella/shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvella {
namespace {

struct LineCase {
    std::vector<const char*> arguments;
    CommandLineAction action;
    const char* refusal;
};

// A second option is named in the refusal, not the first, and a repeated one is refused too. An
// unknown argument is reported as unknown even behind a valid option: "--sample x" complains of x.
TEST(CommandLine, TakesOneKnownOptionAndRefusesEverythingElse) {
    const LineCase cases[] = {
        {{}, CommandLineAction::plan, ""},
        {{"--sample"}, CommandLineAction::copySample, ""},
        {{"--help"}, CommandLineAction::showHelp, ""},
        {{"-h"}, CommandLineAction::showHelp, ""},
        {{"--version"}, CommandLineAction::showVersion, ""},
        {{"--version", "--sample"},
         CommandLineAction::refuse,
         "one option at a time, not --sample as well"},
        {{"--samples"}, CommandLineAction::refuse, "unknown argument --samples"},
        {{"-sample"}, CommandLineAction::refuse, "unknown argument -sample"},
        {{"SAMPLE.APL"}, CommandLineAction::refuse, "unknown argument SAMPLE.APL"},
        {{""}, CommandLineAction::refuse, "unknown argument "},
        {{"--sample", "x"}, CommandLineAction::refuse, "unknown argument x"},
        {{"--sample", "--help"},
         CommandLineAction::refuse,
         "one option at a time, not --help as well"},
        {{"--sample", "--sample"},
         CommandLineAction::refuse,
         "one option at a time, not --sample as well"},
    };
    for (const LineCase& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        // front() may not be called on an empty list, so the case without arguments gets a label
        // of its own.
        SCOPED_TRACE(c.arguments.empty() ? "no arguments" : c.arguments.front());
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.refusal, c.refusal);
    }
}

struct WindsCase {
    std::vector<const char*> arguments;
    const char* refusal; // empty: planning with the file and the any-time switch below
    const char* file;
    bool anyTime;
};

// The two options work in either order, and a file name may hold a blank. After --winds an empty
// argument or another option does not count as the file, so "--winds --winds-any-time" is refused
// for want of a file name.
TEST(CommandLine, TakesAForecastToPlanWith) {
    const WindsCase cases[] = {
        {{"--winds", "fb.txt"}, "", "fb.txt", false},
        {{"--winds", "fb.txt", "--winds-any-time"}, "", "fb.txt", true},
        {{"--winds-any-time", "--winds", "old fb.txt"}, "", "old fb.txt", true},
        {{"--winds"}, "--winds needs the forecast's file after it", "", false},
        {{"--winds", ""}, "--winds needs the forecast's file after it", "", false},
        {{"--winds", "--winds-any-time"}, "--winds needs the forecast's file after it", "", false},
        {{"--winds-any-time"}, "--winds-any-time goes with --winds FILE", "", false},
        {{"--winds", "a.txt", "--winds", "b.txt"},
         "one forecast at a time: --winds twice",
         "",
         false},
        {{"--winds", "fb.txt", "--sample"},
         "one option at a time, not --sample as well",
         "",
         false},
        {{"--version", "--winds", "fb.txt"},
         "one option at a time, not --winds as well",
         "",
         false},
        {{"--help", "--winds-any-time"},
         "one option at a time, not --winds-any-time as well",
         "",
         false},
        {{"--winds", "fb.txt", "extra"}, "unknown argument extra", "", false},
        {{"--winds=fb.txt"}, "unknown argument --winds=fb.txt", "", false},
    };
    for (const WindsCase& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        // Every row here has at least one argument, so front() needs no guard; the second is
        // looked at only when there is one.
        SCOPED_TRACE(c.arguments.front() + std::string(" ") +
                     (c.arguments.size() > 1 ? c.arguments[1] : ""));
        const bool refused = *c.refusal != '\0';
        EXPECT_EQ(line.action, refused ? CommandLineAction::refuse : CommandLineAction::plan);
        EXPECT_EQ(line.refusal, c.refusal);
        // For a refused line the file and any-time columns are not compared; their values in the
        // table only fill the row.
        if (refused) continue;
        EXPECT_EQ(line.windsFile, c.file);
        EXPECT_EQ(line.windsAnyTime, c.anyTime);
    }
}

} // namespace
} // namespace corvella
