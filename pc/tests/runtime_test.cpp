/*
 * Runs small programs on a ScriptedMachine and checks how each end is turned into an exit status.
 * A normal end and endProgram leave the screen without a report; an exception that escapes closes
 * the print job, shows a report on a cleared page, waits for a key and gives status 1. Keys are
 * queued before run, since the report takes its key from the same script.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "pc/failure.h"
#include "pc/runtime.h"
#include "pc/scripted.h"

namespace {

using pc::testing::ScriptedMachine;

// Rows count from 1, and the text has to lie within a single row to be found.
bool pageShows(const ScriptedMachine& pc, const std::string& text) {
    for (int r = 1; r <= pc::screenRows; ++r)
        if (pc.row(r).find(text) != std::string::npos) return true;
    return false;
}

TEST(RunGuarded, TurnsAnUnhandledFailureIntoTheReportAndStatus1) {
    struct Case {
        const char* what;
        void (*program)(pc::Machine&);
        int status;
        const char* named; // the failure the report names, or nothing when there is none
    } const cases[] = {
        {"normal end", [](pc::Machine&) {}, 0, nullptr},
        {"endProgram(0)", [](pc::Machine&) { pc::endProgram(0); }, 0, nullptr},
        {"endProgram(2)", [](pc::Machine&) { pc::endProgram(2); }, 2, nullptr},
        {"pc::Failure", [](pc::Machine&) { throw pc::Failure("cannot read NAVAIDS.DAT"); }, 1,
         "cannot read NAVAIDS.DAT"},
        {"other exception", [](pc::Machine&) { throw std::runtime_error("disk full"); }, 1,
         "disk full"},
    };
    for (const auto& c : cases) {
        ScriptedMachine pc;
        pc.key('x');
        EXPECT_EQ(pc.run([&](pc::Machine& m) {
            // Reversed colours and some text are left behind on purpose: the report has to replace
            // both, as the checks on the page below require.
            m.console.reverse();
            m.console.print("screen of the program");
            c.program(m);
        }),
                  c.status)
            << c.what;
        EXPECT_EQ(pageShows(pc, "Hit any key to return to system"), c.named != nullptr) << c.what;
        if (c.named) {
            EXPECT_TRUE(pageShows(pc, c.named)) << c.what;
            EXPECT_FALSE(pageShows(pc, "screen of the program")) << c.what;
            // The key was taken by the report.
            EXPECT_TRUE(pc.backend.script.empty()) << c.what;
            EXPECT_EQ(pc.page().at(1, 1).colours, pc::normalColours) << c.what;
        }
    }
}

TEST(RunGuarded, EndsAPrintJobLeftOpenByAFailure) {
    ScriptedMachine pc;
    pc.key(pc::keys::enter);
    EXPECT_EQ(pc.run([](pc::Machine& m) {
        m.printer.printLine("FLIGHT PLAN");
        throw pc::Failure("lost");
    }),
              1);
    // The program never ended its job, so the closed port shows that the guard did, and the line
    // already printed is kept.
    EXPECT_FALSE(pc.printerPort.isOpen);
    EXPECT_EQ(pc.printerPort.bytes, "FLIGHT PLAN\r\n");
}

TEST(RunGuarded, WaitsForTheKeyOfTheReport) {
    ScriptedMachine pc; // no key: the report is still waiting when the script ends
    // The result is -1 and not 1 because the script ran out while the report waited, so the
    // program never came to its own end.
    EXPECT_EQ(pc.run([](pc::Machine&) { throw pc::Failure("broken"); }), -1);
    EXPECT_TRUE(pageShows(pc, "Hit any key to return to system"));
}

} // namespace
