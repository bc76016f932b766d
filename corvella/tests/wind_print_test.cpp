/*
 * Types three winds, presses P on the WIND TABLE screen and compares the bytes that reach a
 * scripted printer port with the expected print-out. The port can be told to fail on opening or at
 * a given write, which leads to the off-line message and back to the table. Each open() returns -1
 * here because the script runs out while the screens still wait for a key.
 */
#include <gtest/gtest.h>

#include "pc/key.h"
#include "wind_fixture.h"
#include "wind_screens_fixture.h"

namespace corvella {
namespace {

using testing::TypedWind;
using testing::windKeys;
using testing::WindScreens;

// The first wind shows three conversions in print: KABC loses its K, direction 5 gets leading
// zeros, and velocity 0 comes out as 0.
const std::vector<TypedWind> threeWinds = {
    {"KABC", "5", "0"}, {"LAX", "220", "199"}, {"S3", "30", "3"}};

const std::string printedTable = "\r\n"
                                 "        WIND  TABLE\r\n"
                                 "\r\n"
                                 "  IDENT  DIRECTION  VELOCITY\r\n"
                                 "   ABC      005         0\r\n"
                                 "   LAX      220       199\r\n"
                                 "   S3       030         3\r\n"
                                 "\r\n\r\n\r\n\r\n\r\n\r\n";

TEST(WindPrint, PrintsTheTableAndGoesBackToThePrompt) {
    WindScreens winds;
    // The \r after the winds is an empty identifier, which ends the entry and brings up the menu
    // that takes the P.
    winds.type(windKeys(threeWinds) + "\rP");
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.printerPort.bytes, printedTable);
    EXPECT_FALSE(winds.printerPort.isOpen);
    EXPECT_EQ(winds.trimmedRow(17), " └──> P");
    EXPECT_EQ(winds.backend.cursor.row, 17);
    EXPECT_EQ(winds.backend.cursor.column, 7);
    EXPECT_EQ(winds.backend.bells, 0);

    WindScreens twice;
    twice.type(windKeys(threeWinds) + "\rPP");
    EXPECT_EQ(twice.open(), -1);
    // The port gathers the bytes of both jobs, so a second P must add a whole second copy.
    EXPECT_EQ(twice.printerPort.bytes, printedTable + printedTable);
}

TEST(WindPrint, AFailureAtAnyLineStopsThePrintOutWithTheOffLineMessage) {
    // Writes 1 to 4 are the heading lines, 5 to 7 the entries, 8 to 13 the closing lines.
    for (int failingWrite : {1, 4, 6, 13}) {
        WindScreens winds;
        winds.printerPort.failAtWrite = failingWrite;
        winds.type(windKeys(threeWinds) + "\rP");
        EXPECT_EQ(winds.open(), -1);
        std::size_t sentLines = static_cast<std::size_t>(failingWrite - 1);
        std::size_t sentBytes = 0;
        // Steps past one line end per line sent: for a failure at write 4, sentBytes goes 0, 2,
        // 23, 25, the length of the first three lines.
        for (std::size_t line = 0; line < sentLines; ++line)
            sentBytes = printedTable.find("\r\n", sentBytes) + 2;
        EXPECT_EQ(winds.printerPort.bytes, printedTable.substr(0, sentBytes)) << failingWrite;
        // The count includes the failed write, so equality shows that nothing more was sent after
        // it.
        EXPECT_EQ(winds.printerPort.writes, failingWrite) << failingWrite;
        EXPECT_FALSE(winds.printerPort.isOpen) << failingWrite;
        EXPECT_EQ(winds.backend.bells, 1) << failingWrite;
        EXPECT_EQ(winds.trimmedRow(24), "PRINTER OFF LINE ...hit <RET>") << failingWrite;
    }
}

TEST(WindPrint, AnyKeyAfterTheOffLineMessageShowsTheWindTableAgain) {
    for (pc::Key key : {pc::Key::single('x'), pc::Key::extended(72)}) {
        WindScreens winds;
        winds.printerPort.failOpen = pc::PrinterStatus::unavailable;
        winds.type(windKeys(threeWinds) + "\rP").key(key);
        EXPECT_EQ(winds.open(), -1);
        EXPECT_EQ(winds.trimmedRow(2),
                  "         WIND  TABLE                     Wind toggle is (ON)");
        EXPECT_EQ(winds.trimmedRow(7), " 3) S3       030         3");
        EXPECT_EQ(winds.trimmedRow(17), " └──> ?");
        EXPECT_EQ(winds.trimmedRow(24), "");
        EXPECT_EQ(winds.state.windTable.count(), 3);
    }

    // Once the printer is back, the next print-out is a new job that is sent whole.
    WindScreens again;
    // Write 1, the empty first line, still gets through; that is the extra line end in front of
    // the table at the end of the test.
    again.printerPort.failAtWrite = 2;
    again.type(windKeys(threeWinds) + "\rP ");
    EXPECT_EQ(again.open(), -1);
    again.printerPort.failAtWrite = 0;
    again.type("P");
    EXPECT_EQ(again.open(), -1);
    EXPECT_EQ(again.printerPort.opens, 2);
    EXPECT_EQ(again.printerPort.bytes, "\r\n" + printedTable);
}

TEST(WindPrint, AnEmptyTableIsNotPrintedButTypedAnew) {
    WindScreens winds;
    winds.type("\rP");
    EXPECT_EQ(winds.open(), -1);
    EXPECT_EQ(winds.printerPort.opens, 0);
    EXPECT_EQ(winds.trimmedRow(1), "               *** WIND ENTRY ***");
    EXPECT_EQ(winds.state.flags.windToggle, "ON");
}

} // namespace
} // namespace corvella
