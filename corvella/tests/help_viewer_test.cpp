// The planner's help viewer: the one-line-behind display, page breaks, hidden lines, the
// pause keys and the ways back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvella/shell/help_viewer.h"
#include "pc/scripted.h"
#include "planner_fixture.h"

namespace {

using pc::Key;
namespace keys = pc::keys;

// A machine driven by a script: the keys, empty polls and snapshots a test queues are used up in
// the order they were added, so the whole script has to stand before open() is called.
struct HelpRun : pc::testing::ScriptedMachine {
    HelpRun() : ScriptedMachine(pc::mainProgramCursorLeft) {}
    void writeHelp(std::string_view text, pc::Drive drive = pc::Drive::current) {
        writeFile((drive == pc::Drive::current ? here() : driveB()) / "HELP4.OVL", text);
    }
    // All the openings share one run and one script, so the second goes on with the input the
    // first left over. The result is 0 when the viewer has returned and -1 when it still waits
    // after the script is used up.
    int open(int times = 1) {
        return run([times](pc::Machine& machine) {
            for (int i = 0; i < times; ++i)
                corvella::showHelp(machine);
        });
    }
    std::vector<std::string> rowsOf(const pc::Page& page, int first, int last) const {
        std::vector<std::string> out;
        for (int r = first; r <= last; ++r)
            out.push_back(pc::testing::trimRight(page.rowText(r)));
        return out;
    }
};

// Empty polls for the keyboard check the viewer makes after each line.
constexpr long scrollPolls = 1000;
const std::string endLine = "...any key to return to program";

TEST(HelpViewer, ShowsAnEmptyFirstRowAndNeverTheLastLine) {
    HelpRun help;
    // The viewer prints a line when the next one has been read. Before A it prints the still empty
    // holder, which gives the blank first row, and C is left unprinted because nothing follows it.
    help.writeHelp("A\r\nB\r\nC\r\n");
    help.idle(scrollPolls).snapshot().key(' ');
    EXPECT_EQ(help.open(), 0) << "a key at the end line returns to the caller";
    const pc::Page& atEnd = help.backend.snapshots.at(0);
    EXPECT_EQ(help.rowsOf(atEnd, 1, 4), (std::vector<std::string>{"", "A", "B", ""}));
    EXPECT_EQ(atEnd.rowText(25), endLine + std::string(49, ' '));
    EXPECT_EQ(atEnd.at(25, 1).colours, pc::normalColours);
    EXPECT_EQ(atEnd.at(25, 80).colours, pc::normalColours);
}

TEST(HelpViewer, WaitsAtACaretLineWithTheCursorAfterThePageEnd) {
    HelpRun help;
    help.writeHelp("Intro\r\nend of page 1\r\n^Page 2\r\nmore\r\nthrown away\r\n");
    // The first snapshot is taken at the caret break, the x goes on to the second page, and the
    // second snapshot shows the end line. No key follows it, so the run stops there.
    help.idle(scrollPolls).snapshot().key('x').idle(scrollPolls).snapshot();
    help.open();
    const pc::Page& atBreak = help.backend.snapshots.at(0);
    EXPECT_EQ(help.rowsOf(atBreak, 1, 4),
              (std::vector<std::string>{"", "Intro", "end of page 1", ""}));
    EXPECT_EQ(help.backend.snapshots.size(), 2u);
    EXPECT_EQ(pc::testing::trimRight(atBreak.rowText(25)),
              "...any key to continue" + std::string(39, ' ') + "...<ESC>ape to quit");
    EXPECT_EQ(atBreak.at(25, 1).colours, pc::reverseColours);
    EXPECT_EQ(atBreak.at(25, 80).colours, pc::reverseColours);

    const pc::Page& atEnd = help.backend.snapshots.at(1);
    EXPECT_EQ(help.rowsOf(atEnd, 1, 6),
              (std::vector<std::string>{"", "Intro", "end of page 1", " Page 2", "more", ""}));
}

TEST(HelpViewer, TheCursorStaysAtTheEndOfThePageWhileItWaits) {
    HelpRun help;
    help.writeHelp("end of page 1\r\n^Page 2\r\nlast\r\n");
    help.idle(scrollPolls);
    help.open();
    // The page end is 13 characters long and printed on row 2 below the blank first row, which
    // puts the waiting cursor in column 14.
    EXPECT_EQ(help.backend.cursor.row, 2);
    EXPECT_EQ(help.backend.cursor.column, 14);
}

TEST(HelpViewer, HidesFullStopLinesAndBlanksFormFeeds) {
    HelpRun help;
    // A line that begins with a full stop takes up no row. The hex escape stops at the n of new
    // because that is no hex digit; a text starting with a to f would be swallowed by it.
    help.writeHelp("one\r\n.only on paper\r\n\x0cnew sheet\r\ntwo\r\nend\r\n");
    help.idle(scrollPolls);
    help.open();
    EXPECT_EQ(help.rows(1, 5), (std::vector<std::string>{"", "one", " new sheet", "two", ""}));
}

TEST(HelpViewer, MarkerLinesKeepSeventyEightCharactersAfterTheBlank) {
    const std::string wide(90, 'w');
    HelpRun help;
    // With the blank in place of the marker the row holds 79 characters, so of the 90 typed here
    // 12 are cut and column 80 stays free.
    help.writeHelp("top\r\n^" + wide + "\r\n\x0c" + wide + "\r\nend\r\n");
    help.idle(scrollPolls).key(' ').idle(scrollPolls);
    help.open();
    EXPECT_EQ(help.trimmedRow(3), " " + std::string(78, 'w'));
    EXPECT_EQ(help.trimmedRow(4), " " + std::string(78, 'w'));
}

TEST(HelpViewer, EscapeAtABreakReturnsAtOnce) {
    HelpRun help;
    help.writeHelp("page 1\r\n^page 2\r\nmore\r\nend\r\n");
    help.idle(scrollPolls).key(keys::escape);
    EXPECT_EQ(help.open(), 0);
    EXPECT_EQ(help.rows(1, 3), (std::vector<std::string>{"", "page 1", ""}));
}

TEST(HelpViewer, EscapeWhileScrollingDoesNothing) {
    HelpRun help;
    help.writeHelp("A\r\nB\r\nC\r\nD\r\n");
    // Both escapes are met by the keyboard check between lines, where the key is used up without
    // ending the display.
    help.key(keys::escape).key(keys::escape).idle(scrollPolls);
    EXPECT_EQ(help.open(), -1) << "the viewer waits at its end line";
    EXPECT_EQ(help.rows(1, 4), (std::vector<std::string>{"", "A", "B", "C"}));
    EXPECT_EQ(help.row(25), endLine + std::string(49, ' '));
}

TEST(HelpViewer, CtrlSPausesTheScrolling) {
    HelpRun help;
    help.writeHelp("A\r\nB\r\nC\r\nD\r\n");
    // Two empty polls let the viewer get as far as A before it reads the pause key. The escape
    // then ends the pause without quitting, and C still appears on row 4.
    help.idle(2).key(keys::ctrlS).snapshot().key(keys::escape).idle(scrollPolls);
    EXPECT_EQ(help.open(), -1);
    EXPECT_EQ(help.rowsOf(help.backend.snapshots.at(0), 1, 3),
              (std::vector<std::string>{"", "A", ""}));
    EXPECT_EQ(help.rows(1, 4), (std::vector<std::string>{"", "A", "B", "C"}))
        << "the key that ends the pause only ends it";
}

TEST(HelpViewer, ASecondOpeningStartsAfresh) {
    HelpRun help;
    help.writeHelp("first\r\n^second page\r\nmore\r\nend\r\n");
    // Leaving by escape at the break keeps a line in hand; if that survived the return, the second
    // opening would show it in row 1 instead of a blank.
    help.idle(scrollPolls).key(keys::escape).idle(scrollPolls).snapshot();
    help.open(2);
    const pc::Page& second = help.backend.snapshots.at(0);
    EXPECT_EQ(help.rowsOf(second, 1, 3), (std::vector<std::string>{"", "first", ""}));
}

TEST(HelpViewer, ReadsTheFileOnDriveBWhenTheCurrentDirectoryHasNone) {
    HelpRun help;
    help.writeHelp("from B\r\nend\r\n", pc::Drive::b);
    help.idle(scrollPolls);
    help.open();
    EXPECT_EQ(help.trimmedRow(2), "from B");
}

TEST(HelpViewer, ShowsTheNotFoundLineAndReturnsAfterAKey) {
    HelpRun help;
    help.snapshot().key(' ');
    EXPECT_EQ(help.open(), 0);
    const pc::Page& shown = help.backend.snapshots.at(0);
    EXPECT_EQ(help.rowsOf(shown, 1, 2),
              (std::vector<std::string>{"", "HELP4.OVL not found  ...any key to continue"}));
}

} // namespace

namespace {

TEST(HelpViewer, OpensWithHOnTheProgramControlMenuAndReturnsToIt) {
    corvella::testing::Planner planner;
    planner.writeFile(planner.here() / "HELP4.OVL", "Help text\r\nthrown away\r\n");
    // P opens the menu and H the viewer. The snapshot catches the help page before the blank
    // closes it; the run then ends at the menu, waiting for another key, hence -1.
    planner.type("P").type("H").idle(scrollPolls).snapshot().key(' ');
    EXPECT_EQ(planner.start(), -1);
    ASSERT_EQ(planner.backend.snapshots.size(), 1u);
    const pc::Page& help = planner.backend.snapshots[0];
    EXPECT_EQ(pc::testing::trimRight(help.rowText(2)), "Help text");
    EXPECT_EQ(pc::testing::trimRight(help.rowText(25)), endLine);
    EXPECT_EQ(planner.trimmedRow(2), "         ║*** PROGRAM CONTROL(^) MENU ***║");
}

TEST(HelpViewer, LowercaseHOnTheMenuOpensNothing) {
    corvella::testing::Planner planner;
    planner.writeFile(planner.here() / "HELP4.OVL", "Help text\r\nthrown away\r\n");
    // The choice is case-sensitive: after the small h the menu is still up, with its own row 25
    // untouched by the viewer.
    planner.type("P").type("h");
    EXPECT_EQ(planner.start(), -1);
    EXPECT_EQ(planner.trimmedRow(2), "         ║*** PROGRAM CONTROL(^) MENU ***║");
    EXPECT_EQ(planner.trimmedRow(25), std::string(47, ' ') + "^Quit");
}

} // namespace
