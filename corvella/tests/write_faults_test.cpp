// The planner's writes (an airplane file, DEFAULT.DAT) with a fault at each step of the file
// replacement: the former file or the new one is there, whole, and a failed write ends in the
// failure report.
#include <gtest/gtest.h>

#include <optional>

#include "pc/tests/write_faults.h"
#include "planner_fixture.h"

namespace corvella {
namespace {

using pc::testing::InjectedFault;
using testing::Planner;

struct PlannerWrite {
    const char* what;
    const char* fileName;
    const char* keys; // from the title panel on
    std::string newContent;
};

const std::string otherBytes =
    "OTHER.APL\r 1  2  3  4  5  6  .1  .2  .3 \rON\rOFF\rON\rOFF\rON\rOFF\r\n";

TEST(PlannerWrites, EveryStepFailingOrEndingTheProcessLeavesOneWholeFile) {
    const PlannerWrite writes[] = {
        {"an edited airplane file", "SAMPLE.APL", "LE ESAMPLE\rB125\rWy",
         "SAMPLE.APL\r 80  125  650  500  53  1.4  .175  .14  .1 \rON\rON\rON\rOFF\rON\rOFF\r\n"},
        {"the start-up file", "DEFAULT.DAT", "LE NOTHER\r ", "OTHER.APL\r\n"},
    };
    for (const PlannerWrite& write : writes) {
        SCOPED_TRACE(write.what);
        std::optional<Planner> pc;
        std::string former;
        auto steps = pc::testing::atEveryWriteStep(
            [&] {
                pc.emplace();
                pc->writeFile(pc->here() / "OTHER.APL", otherBytes);
                former = pc->readFile(pc->here() / write.fileName);
                pc->type(write.keys);
            },
            [&] {
                pc->start();
                return pc->trimmedRow(1).starts_with("Program failure")
                           ? pc::testing::injectedError()
                           : std::error_code();
            },
            [&](const InjectedFault& fault) {
                SCOPED_TRACE(fault.description());
                auto content = pc::testing::contentOf(pc->here() / write.fileName);
                if (fault.processEnded) {
                    EXPECT_TRUE(content == former || content == write.newContent);
                    return;
                }
                // A folder flush comes after the rename: the write has been done.
                if (fault.step == pc::WriteStep::folderFlush) {
                    EXPECT_FALSE(fault.reported);
                    EXPECT_EQ(content, write.newContent);
                } else {
                    EXPECT_EQ(pc->trimmedRow(1), "Program failure: Cannot write " +
                                                     std::string(write.fileName) +
                                                     ": No space left on device");
                    EXPECT_EQ(content, former);
                }
                EXPECT_EQ(pc::testing::namesIn(pc->here()),
                          (std::vector<std::string>{"DEFAULT.DAT", "OTHER.APL", "SAMPLE.APL"}));
            });
        EXPECT_EQ(steps, 5u);
        pc.emplace();
        pc->writeFile(pc->here() / "OTHER.APL", otherBytes);
        pc->type(write.keys);
        pc->start();
        EXPECT_EQ(pc->readFile(pc->here() / write.fileName), write.newContent);
    }
}

} // namespace
} // namespace corvella
