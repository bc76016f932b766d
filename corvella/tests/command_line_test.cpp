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
        SCOPED_TRACE(c.arguments.empty() ? "no arguments" : c.arguments.front());
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.refusal, c.refusal);
    }
}

} // namespace
} // namespace corvella
