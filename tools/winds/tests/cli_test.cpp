// corvella-winds as a user runs it: its output, its messages and its exit statuses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "forecast/tests/product_text.h"
#include "pc/tests/temp_folder.h"

namespace {

using pc::testing::readBytes;
using pc::testing::TempFolder;
using pc::testing::writeBytes;

// The status is the program's exit status, or -1 when it didn't end by itself.
struct WindsRun {
    int status;
    std::string out;
    std::string err;
};

// Runs in the test's own folder, so FILE can be a bare name and no data file from elsewhere counts
// as one of the current folder. The arguments pass through the shell unquoted, and the two output
// files land in the same folder.
WindsRun runWinds(const TempFolder& folder, const std::string& arguments) {
    std::string command = "cd " + folder.path().string() + " && " + CORVELLA_WINDS + " " +
                          arguments + " > stdout 2> stderr";
    int status = std::system(command.c_str());
    // system gives a wait status, not the exit status: the macros take it apart, and a run ended
    // by a signal becomes -1 and so matches no status expected here.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(folder / "stdout"),
            readBytes(folder / "stderr")};
}

// Ends with the empty line that main puts between the heading and the winds.
const std::string capturedHeading =
    "FD1US1  FBUS31 KWNO 212000\n"
    "Data based on 21 1800Z, valid 22 0000Z, for use 21 2000Z to 22 0300Z\n"
    "(UTC, the day of the month first). Direction true/speed in knots, temperature\n"
    "in degrees C; light var: light and variable, under 5 knots\n\n";

TEST(CorvellaWinds, PrintsTheCapturedProductDecoded) {
    TempFolder folder;
    writeBytes(folder / "fb.txt", forecast::testing::capturedProduct());
    WindsRun run = runWinds(folder, "--any-time fb.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Nine levels print as a block of five and one of four. ABQ has no forecast at 3000 and 6000
    // ft, so its first two cells are blank and the third still stands under 9000. Its line ends
    // without trailing blanks.
    EXPECT_EQ(run.out,
              capturedHeading +
                  "FT   3000          6000          9000          12000         18000\n"
                  "ABQ                              light var +16 light var +07 230/10 -08\n"
                  "ATL  light var     light var +16 040/07 +11    040/10 +05    060/07 -08\n"
                  "BGR  020/15        350/12 +02    320/17 +03    290/25 -01    280/46 -13\n"
                  "\n"
                  "FT   24000         30000         34000         39000\n"
                  "ABQ  230/22 -19    250/35 -35    260/48 -44    250/66 -54\n"
                  "ATL  light var -18 220/07 -33    200/08 -43    220/13 -54\n"
                  "BGR  280/61 -24    270/83 -38    280/111 -46   270/107 -57\n"
                  "\n3 stations; no bad groups\n");
}

TEST(CorvellaWinds, GivesTheWindsAtAnAltitudeForTheStationsAsked) {
    TempFolder folder;
    writeBytes(folder / "fb.txt", forecast::testing::capturedProduct());
    // Small letters and the K form are both accepted, and the lines keep the order asked for, not
    // the product's.
    WindsRun run = runWinds(folder, "--any-time --at 10500 --station bgr --station KABQ fb.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    // 10500 ft lies halfway between 9000 and 12000. BGR's 320/17 and 290/25 average as vectors to
    // 302/20, and +03 and -01 to +01. ABQ is light and variable at both levels, and its +16 and
    // +07 give 11.5, rounded up to +12.
    EXPECT_EQ(run.out, capturedHeading + "Winds at 10500 ft\n"
                                         "BGR  302/20 +01\n"
                                         "ABQ  light var +12\n"
                                         "\n3 stations; no bad groups\n");
}

// Stations of the supplied data around the Solberg VOR (SBJ), with made-up winds in the
// captured product's layout.
const char* const northEastProduct =
    "FBUS31 KWNO 212000\n"
    "FD1US1\n"
    "DATA BASED ON 211800Z\n"
    "VALID 220000Z   FOR USE 2000-0300Z. TEMPS NEG ABV 24000\n"
    "\n"
    "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\n"
    "ACY 9900 9900+16 0407+11 0410+05 0607-08 9900-18 220733 200843 221354\n"
    "ALB 0215 3512+02 3217+03 2925-01 2846-13 2861-24 278338 781146 770757\n"
    "JFK 2715 2720+02 2730+03 2740-01 2846-13 2861-24 278338 781146 770757\n";

// 9000 ft is a level of the product, so the figures come straight from its groups: JFK 270/30 +03,
// ACY 040/07 +11, ALB 320/17 +03.
TEST(CorvellaWinds, GivesAWaypointTheWindOfItsOwnStationOrOfTheStationsNearIt) {
    TempFolder folder;
    writeBytes(folder / "fb.txt", northEastProduct);
    WindsRun run = runWinds(folder, "--any-time --at 9000 --station JFK --near SBJ --near KACY "
                                    "--near LAX --near QQQQ fb.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // SBJ's shares go by the inverse of the distance: 1/44, 1/68 and 1/136 are as 51 to 33 to 16.
    // The winds are added as vectors with these weights, which gives 284/16, and the temperatures
    // give 0.51 * 3 + 0.33 * 11 + 0.16 * 3 = 5.6, shown as +06. KACY finds its station under ACY.
    // LAX is in the data files but too far from these stations, unlike QQQQ, which isn't there at
    // all.
    EXPECT_NE(run.out.find("Winds at 9000 ft\n"
                           "JFK  270/30 +03\n"
                           "Near SBJ: 284/16 +06 from JFK (44 NM, 51%), ACY (68 NM, 33%), "
                           "ALB (136 NM, 16%)\n"
                           "Near KACY: 040/07 +11 from its own station ACY\n"
                           "Near LAX: no station of its name, and none with a forecast within "
                           "150 NM\n"
                           "Near QQQQ: not in the data files, and no station of its name\n"),
              std::string::npos)
        << run.out;
}

// A navigation file of the current folder comes before drive B:'s, as in the planner.
TEST(CorvellaWinds, AWaypointOfTheCurrentFolderComesFirst) {
    TempFolder folder;
    writeBytes(folder / "fb.txt", northEastProduct);
    // Only the navaid SBJ, put in Kansas: no station lies within reach of it there.
    std::string directory;
    // Every entry is 21 characters long, a count of three and 18 blanks, so the directory takes 36
    // * 21 = 756 characters. Only entry 29 counts a record, the one written right behind the
    // directory.
    for (int k = 1; k <= 36; ++k) {
        std::string count = k == 29 ? "  1" : "   ";
        directory += count + std::string(18, ' ');
    }
    writeBytes(folder / "NAVAIDS.DAT", directory + "SBJ38000098000  71129");
    WindsRun run = runWinds(folder, "--any-time --at 9000 --near SBJ fb.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    // With the supplied position SBJ would have three stations near it, as in the test before. The
    // message also shows that the waypoint was found, since an unknown one gets other words.
    EXPECT_NE(run.out.find("Near SBJ: no station of its name, and none with a forecast within "
                           "150 NM\n"),
              std::string::npos)
        << run.out;
}

// The captured product made valid that many hours from now.
std::string productValidIn(int hoursFromNow) {
    using namespace std::chrono;
    // Cut to the whole hour because the VALID line below is written with 00 minutes.
    auto valid = floor<hours>(system_clock::now()) + hours(hoursFromNow);
    year_month_day date(floor<days>(valid));
    hh_mm_ss clock(valid - floor<days>(valid));
    char line[64];
    std::snprintf(line, sizeof line, "VALID %02u%02d00Z   FOR USE 0000-2400Z.",
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()));
    return forecast::testing::withLine(forecast::testing::capturedProduct(), 5, line);
}

TEST(CorvellaWinds, ReadsACurrentProductWithoutMore) {
    TempFolder folder;
    writeBytes(folder / "fb.txt", productValidIn(3));
    WindsRun run = runWinds(folder, "fb.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    // The heading changes with the day of the run, so only a station's row is looked for; the line
    // end before BGR ties it to the start of a line.
    EXPECT_NE(run.out.find("\nBGR  020/15 "), std::string::npos) << run.out;
}

struct Refusal {
    const char* arguments;
    int status;
    const char* err; // the whole of standard error
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, BeginWithOneClearLineAndPrintNothingElse) {
    TempFolder folder;
    writeBytes(folder / "fb.txt", forecast::testing::capturedProduct());
    writeBytes(folder / "page.html", "<html>no forecast</html>\n");
    // ABQ's groups with single blanks between them, which moves them out of their columns: "ABQ "
    // and the seven characters of "9900+16" end in column 11.
    writeBytes(
        folder / "squeezed.txt",
        forecast::testing::withLine(forecast::testing::capturedProduct(), 8,
                                    "ABQ 9900+16 9900+07 2310-08 2322-19 253535 264844 256654"));
    WindsRun run = runWinds(folder, GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status) << GetParam().arguments;
    EXPECT_EQ(run.out, "") << GetParam().arguments;
    // A wrong command line is followed by the usage.
    std::string err = run.err;
    // Only the first line is compared for status 2, so the usage can be reworded without touching
    // these cases.
    if (GetParam().status == 2) err = err.substr(0, err.find('\n') + 1);
    EXPECT_EQ(err, GetParam().err) << GetParam().arguments;
}

// The squeezed product and the unknown station are read with --any-time, since the captured
// product has fixed times: without it the result would depend on the day of the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        Refusal{"missing.txt", 1,
                "corvella-winds: missing.txt: cannot be read: No such file or directory\n"},
        Refusal{"page.html", 1,
                "corvella-winds: page.html: no FT line: not a winds-aloft (FB) product\n"},
        Refusal{"--any-time squeezed.txt", 1,
                "corvella-winds: squeezed.txt: line 8: ABQ's group \"9900+16\" ends in column "
                "11, where no level of the FT line ends\n"},
        Refusal{"--any-time --station BOS fb.txt", 1,
                "corvella-winds: fb.txt: the product has no station BOS\n"},
        Refusal{"--at high fb.txt", 2,
                "corvella-winds: --at \"high\": the altitude is whole feet, 0 to 99999, such as "
                "7500\n"},
        Refusal{"", 2, "corvella-winds: no FILE given\n"}));

TEST(CorvellaWinds, RefusesAnOldProductAndSaysHowToReadItAllTheSame) {
    TempFolder folder;
    // Forty hours back is well past the limit of 30 that the message names.
    writeBytes(folder / "fb.txt", productValidIn(-40));
    WindsRun run = runWinds(folder, "fb.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The message is checked in pieces, because the times it names differ from run to run.
    EXPECT_EQ(run.err.rfind("corvella-winds: fb.txt: the product is valid ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(" hours before the current time "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(": more than 30 hours (--any-time reads it all the same)\n"),
              std::string::npos)
        << run.err;
    // The same file is read with the option, so its age was the only reason for the refusal.
    EXPECT_EQ(runWinds(folder, "--any-time fb.txt").status, 0);
}

// Every write to /dev/full fails as on a full disk. The text first goes into a buffer, so the
// failure shows only because main flushes before it tests the stream.
TEST(CorvellaWinds, AFullStandardOutputIsAFailure) {
    TempFolder folder;
    writeBytes(folder / "fb.txt", forecast::testing::capturedProduct());
    std::string command = "cd " + folder.path().string() + " && " + CORVELLA_WINDS +
                          " --any-time fb.txt > /dev/full 2> stderr";
    int status = std::system(command.c_str());
    // Both halves count: the program must end by itself, and with the status 1 of a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(readBytes(folder / "stderr"), "corvella-winds: cannot write the standard output\n");
}

} // namespace
