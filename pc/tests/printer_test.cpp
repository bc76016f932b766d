/*
 * Checks the bytes a Printer hands to its port and the calls it makes on it, with
 * CapturePrinterPort recording both and failing on demand. Text goes through a column count that
 * inserts line ends, while control sequences pass by it. The port is opened by the first byte of a
 * job and closed by endJob or the destructor. A failure in opening or writing blocks the rest of
 * the job and keeps its status until endJob clears it.
 */
#include <gtest/gtest.h>

#include <string>

#include "pc/printer.h"
#include "pc/scripted.h"

namespace {

using pc::Printer;
using pc::PrinterStatus;
using pc::testing::CapturePrinterPort;

const std::string crlf = "\r\n";

std::string line(std::size_t length, char ch = 'a') {
    return std::string(length, ch);
}

// The line end is put in when the 81st character arrives, not after the 80th. A line of exactly 80
// therefore gets a single line end, while 80 characters followed by "b" are broken before the b.
// The count runs on over separate calls: 50 and 40 characters break after 30 of the second piece.
TEST(Printer, WrapsBeforeThe81stCharacter) {
    struct Case {
        const char* what;
        void (*print)(Printer&);
        std::string bytes;
    } const cases[] = {
        {"90-character line", [](Printer& p) { p.printLine(line(90)); },
         line(80) + crlf + line(10) + crlf},
        {"exactly 80", [](Printer& p) { p.printLine(line(80)); }, line(80) + crlf},
        {"80 then one more", [](Printer& p) { p.print(line(80)), p.print("b"); },
         line(80) + crlf + "b"},
        {"pieces of one line", [](Printer& p) { p.print(line(50)), p.printLine(line(40, 'b')); },
         line(50) + line(30, 'b') + crlf + line(10, 'b') + crlf},
        {"line end restarts the count",
         [](Printer& p) { p.printLine(line(50)), p.printLine(line(50)); },
         line(50) + crlf + line(50) + crlf},
        {"control sequences take no column",
         [](Printer& p) {
             // Both halves make exactly 80 columns, so counting even one control byte would break
             // the line.
             p.sendControl(pc::printerCodes::condensed);
             p.print(line(40));
             p.sendControl(pc::printerCodes::formFeed);
             p.printLine(line(40, 'b'));
         },
         "\x1b\x0f" + line(40) + "\x0c" + line(40, 'b') + crlf},
        {"control bytes in the text take no column",
         [](Printer& p) { p.printLine(line(40) + "\x0c\x1b" + line(40, 'b')); },
         line(40) + "\x0c\x1b" + line(40, 'b') + crlf},
        {"a carriage return in the text starts the line again",
         [](Printer& p) { p.print(line(60) + crlf), p.printLine(line(80, 'b')); },
         line(60) + crlf + line(80, 'b') + crlf},
    };
    for (const auto& c : cases) {
        CapturePrinterPort port;
        Printer printer(port);
        c.print(printer);
        EXPECT_EQ(port.bytes, c.bytes) << c.what;
        EXPECT_TRUE(printer.ok()) << c.what;
    }
}

// Each call makes one write, so call i is write i. With failAt 2 the first line arrives, the form
// feed fails, and calls 3 and 4 return false without reaching the port, which leaves its count of
// writes at 2.
TEST(Printer, AFailedWriteStopsTheJobUntilItEnds) {
    for (int failAt = 1; failAt <= 4; ++failAt) {
        CapturePrinterPort port;
        port.failAtWrite = failAt;
        Printer printer(port);
        std::string expected;
        for (int i = 1; i <= 4; ++i) {
            std::string text = "line " + std::to_string(i);
            bool sent = i % 2 ? printer.printLine(text) : printer.sendControl("\x0c");
            EXPECT_EQ(sent, i < failAt) << "failure at write " << failAt << ", call " << i;
            if (i < failAt) expected += i % 2 ? text + crlf : "\x0c";
        }
        EXPECT_EQ(port.bytes, expected) << failAt;
        EXPECT_EQ(printer.status(), PrinterStatus::timeOut) << failAt;
        // A write after the failure is not even tried.
        EXPECT_EQ(port.writes, failAt) << failAt;
        // The next print-out opens the port again and goes through.
        printer.endJob();
        EXPECT_FALSE(port.isOpen);
        // The failure is switched off before the next job, which needs a second open because
        // endJob closed the port.
        port.failAtWrite = 0;
        EXPECT_TRUE(printer.printLine("again")) << failAt;
        EXPECT_EQ(port.opens, 2) << failAt;
    }
}

TEST(Printer, AFailedOpenStopsTheJobWithItsStatus) {
    for (auto failure :
         {PrinterStatus::timeOut, PrinterStatus::deviceFault, PrinterStatus::unavailable}) {
        CapturePrinterPort port;
        port.failOpen = failure;
        Printer printer(port);
        EXPECT_FALSE(printer.printLine("FLIGHT PLAN"));
        EXPECT_FALSE(printer.printLine("more"));
        EXPECT_EQ(printer.status(), failure);
        // The second line must not try the open again; a failed open holds for the whole job.
        EXPECT_EQ(port.opens, 1);
        EXPECT_EQ(port.writes, 0);
        printer.endJob();
        EXPECT_TRUE(printer.ok());
    }
}

TEST(Printer, OpensThePortAtTheFirstByteOnly) {
    CapturePrinterPort port;
    {
        Printer printer(port);
        // Printing an empty text succeeds without touching the port, and so does ending a job that
        // never began.
        EXPECT_TRUE(printer.print(""));
        printer.endJob();
        EXPECT_EQ(port.opens, 0);
        printer.print("x");
        printer.printLine();
        EXPECT_EQ(port.opens, 1);
        EXPECT_TRUE(port.isOpen);
    }
    // No endJob was called after the last line, so it is the destructor that closed the port.
    EXPECT_FALSE(port.isOpen);
    EXPECT_EQ(port.bytes, "x" + crlf);
}

} // namespace
