/*
 * Runs the planner's start-up on a scripted machine and checks the text screen it leaves: the
 * title panel and its time limit, the explanation given when the start-up files fail, and the
 * PRIMARY DEFAULTS screen. A test first queues keys and empty keyboard polls, then runs the
 * program, then compares rows counted from 1. The screens take the queue in order, so a missing
 * key leaves an earlier screen standing. Planner goes from the title panel to the defaults; a bare
 * ScriptedMachine has no start-up files until a test writes them.
 */
#include <gtest/gtest.h>

#include "planner_fixture.h"

namespace corvella {
namespace {

using testing::Planner;

// Screen rows 1 to 19, compared whole by both title tests, so the blanks that centre and justify
// the text count as well as the words.
const std::vector<std::string> titlePanel = {
    "   ╔═════════════════════════════════════════════════════════════════════╗",
    "   ║                                                                     ║",
    "   ║                          CORVELLA vers 4.1                          ║",
    "   ║                                                                     ║",
    "   ║             point to point aeroplane navigation program             ║",
    "   ║                                                                     ║",
    "   ╚═════════════════════════════════════════════════════════════════════╝",
    "                                   WARNING",
    "   THIS  PROGRAM  SHOULD  NOT BE USED AS A PRIMARY  SOURCE  OF  NAVIGATION",
    "   INFORMATION. Although this program including its equations, algorithms,",
    "   and data base have been extensively checked and tested, there is always",
    "   the  possibility of an undetected bug,  an error in the data  base,  an",
    "   incorrect waypoint being used, errors introduced by rounding, etc. This",
    "   program  is intended for use in VFR flight planning and should never be",
    "   substituted for approved charts and performance data. It is recommended",
    "   that you print out and read the Users Manual before using this program.",
    "   To print-out the Users Manual automatically: return to your DOS prompt,",
    "   turn on your printer with CTRL-P, then enter TYPE MANUAL4 <RET>.",
    "   <ESC> to pause...                                ...any key to continue",
};

// The two machines stand on either side of the limit: after 9000 polls without a key the panel is
// still up, after 9001 the defaults have replaced it. A limit moved by one in either direction
// fails one half.
TEST(TitlePanel, StaysFor9000EmptyPollsAndGoesOnAfter9001) {
    Planner held;
    held.idle(9000);
    EXPECT_EQ(held.run(runPlanner), -1);
    EXPECT_EQ(held.rows(1, 19), titlePanel);
    EXPECT_EQ(held.backend.emptyPolls, 9000);

    Planner timedOut;
    timedOut.idle(9001);
    EXPECT_EQ(timedOut.run(runPlanner), -1);
    EXPECT_EQ(timedOut.backend.emptyPolls, 9001);
    EXPECT_NE(timedOut.trimmedRow(2).find("PRIMARY  DEFAULTS"), std::string::npos);
}

TEST(TitlePanel, EscapeHoldsThePanelUntilOneMoreKey) {
    Planner paused;
    // 20000 empty polls are more than twice the panel's limit of 9000, so a time limit still
    // running during the pause would have cleared the panel.
    paused.key(pc::keys::escape).idle(20000);
    EXPECT_EQ(paused.run(runPlanner), -1);
    EXPECT_EQ(paused.rows(1, 19), titlePanel);

    Planner resumed;
    // The escape only pauses; it is the second key, here an ordinary letter, that brings up the
    // defaults.
    resumed.key(pc::keys::escape).key('x');
    EXPECT_EQ(resumed.run(runPlanner), -1);
    EXPECT_NE(resumed.trimmedRow(2).find("PRIMARY  DEFAULTS"), std::string::npos);
}

// A start-up file that is missing, and one that is there but cannot be read, are explained
// with their own second line; the rest of the explanation is the same.
TEST(StartUp, ExplainsAMissingStartupFileThenShowsEmptyFigures) {
    const std::string notFound =
        "   was not found.   Select the <L>ist option from the  PRIMARY DEFAULTS";
    const std::string notRead =
        "   could not be read.   Select the <L>ist option from the  PRIMARY DEFAULTS";
    // A null file text means that the file is not written at all, which differs from an empty
    // file. secondLine is a reference to one of the two strings above, so these must outlive the
    // table.
    struct Case {
        const char* setup;
        const char* defaultFile;  // nothing: none
        const char* airplaneFile; // BROKEN.APL; nothing: none
        const std::string& secondLine;
    };
    // The first two cases lack a file; the last three have one that fails in reading. BROKEN.APL
    // breaks off after two figures, or has its nine figures and six switches with one bad figure:
    // 1e308 fits a double but not a float, whose limit is about 3.4e38, and nan is a text that
    // common number readers accept.
    const Case cases[] = {
        {"no DEFAULT.DAT", nullptr, nullptr, notFound},
        {"DEFAULT.DAT naming a missing file", "GONE\r\n", nullptr, notFound},
        {"an airplane file that ends too soon", "BROKEN\r\n", "BROKEN.APL\r 95  150 \r", notRead},
        {"an airplane file with a figure beyond a float", "BROKEN\r\n",
         "BROKEN.APL\r 1e308  0  0  0  0  0  0  0  0 \rON\rON\rON\rOFF\rON\rOFF\r\n", notRead},
        {"an airplane file with a figure that is no number", "BROKEN\r\n",
         "BROKEN.APL\r nan  0  0  0  0  0  0  0  0 \rON\rON\rON\rOFF\rON\rOFF\r\n", notRead},
    };
    for (const Case& c : cases) {
        pc::testing::ScriptedMachine pc;
        if (c.defaultFile) pc.writeFile(pc.here() / "DEFAULT.DAT", c.defaultFile);
        if (c.airplaneFile) pc.writeFile(pc.here() / "BROKEN.APL", c.airplaneFile);
        // This one key leaves the title panel. No second key is queued, so the explanation is
        // still on the screen when the rows are read.
        pc.key(' ');
        EXPECT_EQ(pc.run(runPlanner), -1) << c.setup;
        EXPECT_EQ(pc.rows(12, 16),
                  (std::vector<std::string>{
                      "   The file DEFAULT.DAT, or the Airplane file (.APL) which it points to,",
                      c.secondLine,
                      "   screen (the next screen).   Then select the <E>dit option and follow",
                      "   the  instructions  to create an Airplane  file or to  designate  one",
                      "   Airplane file as the Start-up (default) file  ...any key to continue"}))
            << c.setup;
    }
}

// With no files at all the program must still reach the defaults and print its figures as zeros,
// not stop or show leftovers.
TEST(StartUp, WithoutAnAirplaneShowsAnEmptyNameAndZeroFigures) {
    pc::testing::ScriptedMachine pc;
    // The first key leaves the title panel, the second the explanation of the missing file.
    pc.key(' ').key(' ');
    EXPECT_EQ(pc.run(runPlanner), -1);
    EXPECT_EQ(pc.trimmedRow(2),
              "                      ║*** PRIMARY  DEFAULTS ***║    Wind toggle is (OFF)");
    EXPECT_EQ(pc.trimmedRow(8),
              " <A> TAS   CLIMB =   0.0/  0.0 (Kts/Mph)   ...Average value for climb");
    EXPECT_EQ(pc.trimmedRow(10),
              " <C> RATEofCLIMB =   0         (Fpm)       ...Average value for climb");
}

TEST(StartUp, DefaultFileNamingANameWithoutExtensionLoadsTheApl) {
    Planner pc;
    // Only the part before the comma counts: "sample" gets the extension .APL, and XYZ plays no
    // part in the file that is loaded.
    pc.writeFile(pc.here() / "DEFAULT.DAT", "sample,XYZ\r\n");
    pc.writeFile(pc.here() / "sample.APL", testing::demoFile("SAMPLE.APL"));
    // Where file names differ by case, this leaves sample.APL as the one file that can satisfy the
    // name, so a pass cannot come from SAMPLE.APL.
    std::filesystem::remove(pc.here() / "SAMPLE.APL");
    EXPECT_EQ(pc.start(), -1);
    // Twelve characters are two blanks and the ten of SAMPLE.APL; the rest of the row is left out
    // of the comparison.
    EXPECT_EQ(pc.trimmedRow(2).substr(0, 12), "  SAMPLE.APL");
}

} // namespace
} // namespace corvella
