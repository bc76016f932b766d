// corvella --winds in a terminal: the forecast refused before the screen is touched, or
// taken, planned with, and named in one line after the screen is restored.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "e2e/corvella_fixture.h"
#include "forecast/product_times.h"

namespace {

using namespace std::chrono;
using Minutes = forecast::UtcMinutes;

// The product's form of a time: day, hours and minutes, without the blank and the Z of the
// planner's "22 0000Z".
std::string productTime(Minutes time) {
    std::string text = forecast::dayTimeText(time);
    return text.substr(0, 2) + text.substr(3, 4);
}

// A forecast valid at the hour given, issued six hours before, for use from four hours before
// to three hours after it: the stations of the e2e navaids ABC and DEF.
struct Forecast {
    Minutes valid;
    Minutes issued() const { return valid - hours(6); }
    Minutes useFrom() const { return valid - hours(4); }
    Minutes useTo() const { return valid + hours(3); }

    std::string text(const std::string& stationLines) const {
        return "000\nFBUS31 KWNO " + productTime(issued() + hours(2)) + "\nFD1US1\n" +
               "DATA BASED ON " + productTime(issued()) + "Z\n" + "VALID " + productTime(valid) +
               "Z   FOR USE " + productTime(useFrom()).substr(2) + "-" +
               productTime(useTo()).substr(2) + "Z. TEMPS NEG ABV 24000\n\n" +
               "FT  3000    6000    9000   12000\n" + stationLines;
    }
    std::string text() const {
        return text("ABC 2715 2720+02 2730+03 2740-01\n"
                    "DEF 3505 3610+05 0410+03 0520-02\n");
    }
    // The closing line of a run whose plans used it, saved as fb.txt.
    std::string closingLine() const {
        return "Winds aloft from fb.txt (FD1US1): valid " + forecast::dayTimeText(valid) +
               ", for use " + forecast::dayTimeText(useFrom()) + "-" +
               forecast::dayTimeText(useTo()) + " UTC";
    }
};

Minutes thisHour() {
    return floor<hours>(system_clock::now());
}

// The planner started in the folder with the arguments.
e2e::TerminalSession startPlanner(const std::filesystem::path& folder,
                                  const std::vector<std::string>& arguments) {
    e2e::SessionOptions options;
    options.workingDirectory = folder;
    options.arguments = arguments;
    return e2e::TerminalSession(e2e::programPath("corvella"), options);
}

struct RefusalCase {
    const char* what;
    std::string file;      // written as fb.txt unless empty
    std::string beginning; // of the message, after "corvella: "
    std::string end;
};

TEST(CorvellaForecastEndToEnd, AForecastThatCannotBeUsedEndsTheStartWithOneLineAndStatus2) {
    const Forecast current{thisHour()};
    std::string squeezed = current.text("ABC 2715 2720+02 2730+03 2740-01\n"
                                        "DEF 3505  3610+05 0410+03 0520-02\n");
    const RefusalCase cases[] = {
        {"no file", "", "fb.txt: cannot be read: No such file or directory", ""},
        {"a saved web page", "<html><body>Winds aloft</body></html>\n",
         "fb.txt: no FT line: not a winds-aloft (FB) product", ""},
        {"a group out of its level's column", squeezed,
         "fb.txt: line 9: DEF's group \"3610+05\" ends in column 17, where no level of the FT "
         "line ends",
         ""},
        {"a product of three days ago", Forecast{thisHour() - days(3)}.text(),
         "fb.txt: the product is valid " + forecast::dayTimeText(thisHour() - days(3)) +
             ", 72 hours before",
         ": more than 30 hours (--winds-any-time takes it all the same)"},
        {"a product of two days ahead", Forecast{thisHour() + days(2)}.text(),
         "fb.txt: the product is valid " + forecast::dayTimeText(thisHour() + days(2)) + ", 4",
         ": more than 30 hours (--winds-any-time takes it all the same)"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::TemporaryFolder folder;
        e2e::copyDemoFiles(folder.path());
        if (!c.file.empty()) e2e::writeFile(folder.path() / "fb.txt", c.file);

        e2e::TerminalSession session = startPlanner(folder.path(), {"--winds", "fb.txt"});
        auto status = session.waitForExit();
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(status->exited);
        EXPECT_EQ(status->code, 2);
        // The one line and nothing else: the screen was never drawn.
        const std::string& output = session.output();
        EXPECT_EQ(output.rfind("corvella: " + c.beginning, 0), 0u) << output;
        EXPECT_TRUE(output.ends_with(c.end + "\r\n")) << output;
        EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
        EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;

        auto plain = e2e::runWithoutTerminal(e2e::programPath("corvella"), folder.path(),
                                             {"--winds", "fb.txt"});
        EXPECT_EQ(plain.status.code, 2);
        EXPECT_EQ(plain.standardOutput, "");
        EXPECT_EQ(plain.standardError, output.substr(0, output.size() - 2) + "\n")
            << "the same line without a terminal";
    }
}

TEST(CorvellaForecastEndToEnd, AnOldForecastIsTakenForPracticeAndTheWindsAreOn) {
    e2e::TemporaryFolder folder;
    e2e::copyDemoFiles(folder.path());
    e2e::writeFile(folder.path() / "fb.txt", Forecast{thisHour() - days(3)}.text());
    e2e::TerminalSession session =
        startPlanner(folder.path(), {"--winds", "fb.txt", "--winds-any-time"});
    ASSERT_TRUE(e2e::passTitlePanel(session));
    EXPECT_EQ(session.trimmedRow(2),
              "  SAMPLE.APL          ║*** PRIMARY  DEFAULTS ***║    Wind toggle is (ON)");
    ASSERT_TRUE(e2e::quitPlanner(session));
    // No plan took its winds: no closing line.
    EXPECT_EQ(session.output().find("Winds aloft from"), std::string::npos);
}

TEST(CorvellaForecastEndToEnd, APlanFlownThroughTheForecastIsNamedAfterTheScreen) {
    e2e::TemporaryFolder folder;
    e2e::copyDemoFiles(folder.path());
    // NAVAIDS.DAT of the fictional navaids ABC and DEF, 14 degrees west, in the buckets of A
    // and D.
    std::string directory;
    for (int k = 1; k <= 36; ++k) {
        std::string count = k == 11 || k == 14 ? "  1" : "";
        count.resize(21, ' ');
        directory += count;
    }
    e2e::writeFile(folder.path() / "NAVAIDS.DAT",
                   directory + "ABC41000073000 1412.5" + "DEF42000073000 1413.5");
    const Forecast current{thisHour()};
    e2e::writeFile(folder.path() / "fb.txt", current.text());

    e2e::TerminalSession session = startPlanner(folder.path(), {"--winds", "fb.txt"});
    ASSERT_TRUE(e2e::passTitlePanel(session));
    ASSERT_TRUE(e2e::typeRoute(session, "9000", {"ABC", "DEF"}));
    ASSERT_TRUE(session.waitForText("<P>rint <O>ptions or <ESC>?")) << session.output();
    session.waitForQuiet();
    // ABC's 270/30 at 9,000 ft, 284 magnetic; DEF's 040/10, 054 magnetic.
    EXPECT_EQ(session.trimmedRow(5).substr(46, 10), "     28430");
    EXPECT_EQ(session.trimmedRow(7).substr(51, 5), "05410");
    session.send(e2e::keys::escape);
    ASSERT_TRUE(session.waitForText("Return to PRIMARY DEFAULTS Screen? (Y/N)"));
    session.send("Y");
    ASSERT_TRUE(session.waitForText("*** PRIMARY  DEFAULTS ***", 2));
    ASSERT_TRUE(e2e::quitPlanner(session));
    EXPECT_TRUE(session.output().ends_with(current.closingLine() + "\r\n")) << session.output();
    EXPECT_TRUE(e2e::anyRowHolds(session, current.closingLine()));
}

} // namespace
