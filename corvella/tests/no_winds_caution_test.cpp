/*
 * Runs the caution about missing winds on a scripted PC, after one line already printed: once with
 * keys that must not end it, once with Return. The screen, the bell and the cursor are checked.
 */
#include <gtest/gtest.h>

#include "corvella/winds/no_winds_caution.h"
#include "pc/scripted.h"

namespace corvella {
namespace {

void showAfterTheFirstLine(pc::Machine& machine) {
    machine.console.printLine("Assembling Flight Plan data...");
    showNoWindsCaution(machine.console);
    machine.console.print("after");
}

TEST(NoWindsCaution, RingsOnALineOfItsOwnAndWaitsForReturnOnly) {
    pc::testing::ScriptedMachine pc;
    pc.type("x ").key(pc::Key::extended(28)).key(pc::keys::escape);
    // A result of -1 means that the script ran out while the caution still waited, so x, space,
    // the extended key and Escape were all passed over.
    EXPECT_EQ(pc.run(showAfterTheFirstLine), -1);
    EXPECT_EQ(pc.rows(1, 8), (std::vector<std::string>{
                                 "Assembling Flight Plan data...",
                                 "",
                                 "",
                                 "CAUTION: NO WINDS were found for waypoints entered...",
                                 "         ZERO wind flight plan is being generated.",
                                 "         Recheck the WIND TABLE.",
                                 "",
                                 "...<RET> to continue",
                             }));
    EXPECT_EQ(pc.backend.bells, 1);
    EXPECT_EQ(pc.backend.cursor.row, 8);
    // The prompt is 20 characters long, which leaves the cursor in column 21.
    EXPECT_EQ(pc.backend.cursor.column, 21);

    pc::testing::ScriptedMachine returned;
    returned.type("x\r");
    EXPECT_EQ(returned.run(showAfterTheFirstLine), 0);
    EXPECT_EQ(returned.trimmedRow(9), "after");
}

} // namespace
} // namespace corvella
