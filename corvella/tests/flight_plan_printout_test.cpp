/*
 * Prints a two-leg plan on a scripted printer and compares the bytes with a stored print-out. Each
 * test builds a fresh plan, scripts the keys on a FlightPlanRun and starts the screen, which
 * returns -1 once the keys run out. The tests go from one whole print-out, through a repeated one
 * and a lower cruise altitude, to a printer that fails part way.
 */
#include <gtest/gtest.h>

#include <string>

#include "corvella/flightplan/flight_plan_printout.h"
#include "flight_plan_fixture.h"
#include "source_files.h"

namespace corvella {
namespace {

using testing::FlightPlanRun;
using testing::goldenFile;

// Two legs with the latitude/longitude/variation columns; the user's waypoints carry long
// longitude texts, so that one row fills exactly 80 columns and the next runs over them.
ProgramState printedPlan() {
    // A leg row has 60 columns before the latitude, then 6 for it, a slash, the longitude, a slash
    // and 3 for the variation. Nine characters of longitude make 80 columns and ten make 81, which
    // moves the prompt from row 11 of the screen to row 12.
    ProgramState state = testing::planState(
        testing::makeRoute({{"KXYZ", "41.230", "073.500", " 13", "-----", "e450"},
                            {"FARM", "41.400", "0073.3000", " 13", "122.8", "e980"},
                            {"LAKE1", "41.552", "00072.3000", " 14", "-----"}},
                           10500));
    state.flags.latLonVarToggle = "ON";
    return state;
}

TEST(FlightPlanPrintout, GoldenBytes) {
    ProgramState state = printedPlan();
    FlightPlanRun pc;
    pc.type("P");
    EXPECT_EQ(pc.start(state), -1);
    EXPECT_EQ(pc.printerPort.bytes, goldenFile("flight_plan.prn"));
}

TEST(FlightPlanPrintout, RepeatedPrintOutsAreIdenticalAndLeaveTheScreen) {
    ProgramState state = printedPlan();
    // This run presses no key, so it supplies the untouched screen that the printing run must
    // match afterwards.
    FlightPlanRun shown;
    EXPECT_EQ(shown.start(state), -1);

    FlightPlanRun pc;
    pc.type("PP");
    EXPECT_EQ(pc.start(state), -1);
    const std::string golden = goldenFile("flight_plan.prn");
    EXPECT_EQ(pc.printerPort.bytes, golden + golden);
    EXPECT_EQ(pc.printerPort.opens, 2);
    EXPECT_FALSE(pc.printerPort.isOpen);
    EXPECT_EQ(pc.rows(1, 25), shown.rows(1, 25));
    EXPECT_EQ(pc.backend.cursor.row, 12);
    EXPECT_EQ(pc.backend.cursor.column, 51);
}

TEST(FlightPlanPrintout, CruiseAltitudeBelowTenThousandFeet) {
    ProgramState state = printedPlan();
    state.route.cruiseAltitude = 5500;
    FlightPlanRun pc;
    pc.type("P");
    EXPECT_EQ(pc.start(state), -1);
    // 80 knots times 1.15 gives the 92 miles per hour.
    EXPECT_NE(pc.printerPort.bytes.find("  TAS   CLIMB =  80/ 92  (Kts/Mph)         CRUISE  ALT = "
                                        "5500      (Ft)\r\n"),
              std::string::npos);
}

// The printer fails at the given write of the print-out (1 is its title line).
struct FailureCase {
    const char* what;
    pc::PrinterStatus failOpen;
    // 0 lets all writes pass and goes with the failure at the open.
    int failAtWrite;
};

TEST(FlightPlanPrintout, PrinterOffLineStopsThePrintOutAtAnyLine) {
    FlightPlanRun full;
    full.type("P");
    ProgramState measured = printedPlan();
    full.start(measured);
    // Counting the writes of a whole print-out lets the last case aim three before the end,
    // however long the print-out is.
    const int writesOfAPrintOut = full.printerPort.writes;
    const std::string golden = goldenFile("flight_plan.prn");

    const FailureCase cases[] = {
        {"unavailable at the open", pc::PrinterStatus::unavailable, 0},
        {"time-out at the title line", pc::PrinterStatus::ok, 1},
        {"time-out in a leg row", pc::PrinterStatus::ok, 40},
        {"time-out in the figure block", pc::PrinterStatus::ok, writesOfAPrintOut - 3},
    };
    for (const FailureCase& c : cases) {
        ProgramState state = printedPlan();
        FlightPlanRun pc;
        pc.printerPort.failOpen = c.failOpen;
        pc.printerPort.failAtWrite = c.failAtWrite;
        pc.type("P");
        EXPECT_EQ(pc.start(state), -1) << c.what;
        // Offset 50 is column 51, where the prompt began: the message replaces it in place.
        EXPECT_EQ(pc.trimmedRow(12).substr(50), " PRINTER OFF LINE..hit <RET>") << c.what;
        EXPECT_EQ(pc.backend.bells, 1) << c.what;
        EXPECT_EQ(pc.backend.cursor.row, 12) << c.what;
        EXPECT_EQ(pc.backend.cursor.column, 51) << c.what;
        // Nothing is sent after the failed write.
        EXPECT_TRUE(golden.starts_with(pc.printerPort.bytes)) << c.what;
        // A complete print-out would pass the prefix check too, so the length has to show that
        // something is missing.
        EXPECT_LT(pc.printerPort.bytes.size(), golden.size()) << c.what;
        // The failed write is counted as well, so the count stops at its number.
        if (c.failAtWrite > 0) {
            EXPECT_EQ(pc.printerPort.writes, c.failAtWrite) << c.what;
        }
        EXPECT_FALSE(pc.printerPort.isOpen) << c.what;

        // Any key brings the prompt back.
        FlightPlanRun again;
        again.printerPort.failOpen = c.failOpen;
        again.printerPort.failAtWrite = c.failAtWrite;
        again.type("Px");
        EXPECT_EQ(again.start(state), -1) << c.what;
        EXPECT_EQ(again.trimmedRow(12).substr(50), " <P>rint <O>ptions or <ESC>?") << c.what;
    }
}

} // namespace
} // namespace corvella
