/*
 * Checks where the prompt goes when the fuel totals grow wider than their fields. The cruise burn
 * alone is varied, which widens the fuel used and the fuel on board, and the totals row, the row
 * below it and the cursor are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "flight_plan_fixture.h"

namespace corvella {
namespace {

using testing::FlightPlanRun;

// A one-leg plan of 60 NM whose cruise burn makes the fuel figures as wide as asked: the
// totals stand on row 9.
ProgramState planBurning(float gallonsPerMinute) {
    PlanFigures figures = testing::sampleFigures();
    // The burn is per minute: 0.14 is the sample airplane's 8.4 gallons per hour.
    figures.burnCruise = gallonsPerMinute;
    return testing::planState(
        testing::makeRoute(
            {{"AAA", "41.000", "073.000", " 10"}, {"BBB", "40.000", "073.000", " 10"}}, 5000),
        figures);
}

struct PromptPlaceCase {
    const char* what;
    float burn;
    const char* totalsRow; // row 9
    const char* rowBelow;  // row 10
    int promptRow, promptColumn;
};

TEST(FlightPlanPrompt, NeverHidesTheEndOfWideTotals) {
    // The prompt is 28 characters long. Totals of 52 columns leave just enough room, 52 + 28 = 80,
    // so it starts at column 53. Totals of 55 columns would need 83, so it drops to column 51 of
    // the next row.
    const PromptPlaceCase cases[] = {
        {"totals of 50 columns", 0.14f,
         "  TOTALS==>       60  :33            5.9  47.1 109 <P>rint <O>ptions or <ESC>?", "", 9,
         51},
        {"fuel on board below -100: the prompt follows the totals", 10,
         "  TOTALS==>       60  :33          156.8 %-103.8 109 <P>rint <O>ptions or <ESC>?", "", 9,
         53},
        {"both fuel figures too wide: the prompt goes to the next row", 70,
         "  TOTALS==>       60  :33          %1075.3 %-1022.3 109",
         "                                                   <P>rint <O>ptions or <ESC>?", 10, 51},
    };
    for (const auto& c : cases) {
        ProgramState state = planBurning(c.burn);
        FlightPlanRun pc;
        pc.type("x");
        EXPECT_EQ(pc.start(state), -1) << c.what;
        EXPECT_EQ(pc.trimmedRow(9), c.totalsRow) << c.what;
        EXPECT_EQ(pc.trimmedRow(10), c.rowBelow) << c.what;
        EXPECT_EQ(pc.backend.cursor.row, c.promptRow) << c.what;
        EXPECT_EQ(pc.backend.cursor.column, c.promptColumn) << c.what;
    }
}

// The message is as long as the prompt, 28 characters, so it also ends at column 80 here.
TEST(FlightPlanPrompt, StatusTextsStandWhereThePromptStands) {
    ProgramState state = planBurning(10);
    FlightPlanRun pc;
    pc.printerPort.failOpen = pc::PrinterStatus::timeOut;
    pc.type("P");
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.trimmedRow(9),
              "  TOTALS==>       60  :33          156.8 %-103.8 109 PRINTER OFF LINE..hit <RET>");
}

} // namespace
} // namespace corvella
