// The viewer program: markers, the form feed on screen and paper, the menu, printing, the
// not-found lines and the texts of the two builds.
#include <gtest/gtest.h>

#include <string>

#include "viewer_fixture.h"

namespace {

using docview::helpTexts;
using docview::readmeTexts;
using docview::testing::numberedLines;
using docview::testing::ViewerRun;
using pc::Key;
namespace keys = pc::keys;

// A document with each kind of marker; line 25 starts a new printed page.
std::string markedDocument() {
    // The literal is split after \x0c because F is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    std::string text = "^Page two follows\r\n.Only on paper\r\n\x0c"
                       "Fresh sheet\r\nPlain ^ and . inside\r\n";
    for (int n = 5; n <= 24; ++n)
        text += "Line " + std::to_string(n) + "\r\n";
    text += "\x0cSecond sheet\r\n";
    return text;
}

TEST(DocumentMarkers, FirstScreenShowsTheFormFeedGlyphAndBlanksTheMarkers) {
    ViewerRun viewer;
    viewer.writeDocument(markedDocument());
    viewer.pc.key('V');
    viewer.run();
    // Just the right end of a row is trimmed, so the blank that replaced the marker can be
    // checked.
    EXPECT_EQ(viewer.pc.trimmedRow(1), " Page two follows");
    EXPECT_EQ(viewer.pc.trimmedRow(2), " Only on paper");
    EXPECT_EQ(viewer.pc.trimmedRow(3), "♀Fresh sheet");
    // Markers count at the start of a line only; inside it they are ordinary text.
    EXPECT_EQ(viewer.pc.trimmedRow(4), "Plain ^ and . inside");
}

TEST(DocumentMarkers, RedrawnAndScrolledScreensHideTheFormFeed) {
    ViewerRun viewer;
    viewer.writeDocument(markedDocument());
    // PgUp on the first screen leaves the bottom line at 24 but still redraws, so the same lines
    // now pass through shownLine.
    viewer.pc.key('V').scan(keys::pageUp);
    viewer.run();
    EXPECT_EQ(viewer.pc.trimmedRow(3), "Fresh sheet");

    // A second run takes the other path: arrow down prints one new line without a redraw.
    ViewerRun scrolled;
    scrolled.writeDocument(markedDocument());
    scrolled.pc.key('V').scan(keys::down);
    scrolled.run();
    EXPECT_EQ(scrolled.pc.trimmedRow(24), "Second sheet");
    EXPECT_EQ(scrolled.pc.trimmedRow(1), " Only on paper");
}

TEST(DocumentMarkers, LongLinesAreCutToTheirShownLength) {
    const std::string wide(90, 'w');
    ViewerRun viewer;
    // From 90 letters, the plain line keeps 80 and the marked one a blank and 77. The form feed
    // line is stored as the form feed and 79 letters, then shown as 77.
    viewer.writeDocument(wide + "\r\n^" + wide + "\r\n\x0c" + wide + "\r\nafter\r\n");
    viewer.pc.key('V').scan(keys::pageUp);
    viewer.run();
    EXPECT_EQ(viewer.pc.trimmedRow(1), std::string(80, 'w'));
    EXPECT_EQ(viewer.pc.trimmedRow(2), " " + std::string(77, 'w'));
    EXPECT_EQ(viewer.pc.trimmedRow(3), std::string(77, 'w'));
    // The fourth line on row 4 proves that the full 80-column line above did not take up a second
    // row.
    EXPECT_EQ(viewer.pc.trimmedRow(4), "after");
}

TEST(DocumentMarkers, LoneLineFeedsAndCtrlZEndLines) {
    ViewerRun viewer;
    viewer.writeDocument("first\nsecond\r\nthird\r\n\x1aunseen\r\n");
    viewer.pc.key('V');
    viewer.run();
    // The Ctrl-Z ends the text, so what follows it does not become a fourth line.
    EXPECT_EQ(viewer.pc.rows(1, 4), (std::vector<std::string>{"first", "second", "third", ""}));
}

TEST(DocumentPrinting, SendsEveryStoredLineAndEndsTheProgram) {
    ViewerRun viewer;
    viewer.writeDocument(markedDocument());
    // P chooses printing and the blank answers the alignment screen.
    viewer.pc.key('P').key(' ').idle(1000);
    EXPECT_EQ(viewer.run(), 0);

    // Differs from the document in its first two markers alone, which print as blanks; both form
    // feeds go out unchanged.
    std::string expected = " Page two follows\r\n Only on paper\r\n\x0c"
                           "Fresh sheet\r\nPlain ^ and . inside\r\n";
    for (int n = 5; n <= 24; ++n)
        expected += "Line " + std::to_string(n) + "\r\n";
    expected += "\x0cSecond sheet\r\n";
    EXPECT_EQ(viewer.pc.printerPort.bytes, expected);
    EXPECT_FALSE(viewer.pc.printerPort.isOpen) << "the print-out must be ended";
    // Row 11 held the alignment text, so an empty row shows that the screen was cleared.
    EXPECT_EQ(viewer.pc.trimmedRow(11), "") << "the ending clears the screen";
    EXPECT_TRUE(viewer.pc.backend.cursor.visible);
}

TEST(DocumentPrinting, ShowsTheAlignmentScreenWithThePageNote) {
    struct Case {
        const docview::DocumentTexts& texts;
        const char* note;
    };
    for (const Case& c : {Case{readmeTexts, "            (README4 is 3 pages long)"},
                          Case{helpTexts, "             (HELP4 is 6 pages long)"}}) {
        ViewerRun viewer(c.texts);
        viewer.writeDocument("a\r\n");
        // No key follows the p, so the run stops with the alignment screen still up.
        viewer.pc.key('p');
        viewer.run();
        EXPECT_EQ(viewer.pc.trimmedRow(11),
                  "         Align your print head with the top edge of the paper");
        EXPECT_EQ(viewer.pc.trimmedRow(13),
                  "           HIT ANY KEY to begin printing, <ESC>ape to abort");
        // Nine blanks come from where the screen places the note, the others from the note's own
        // text.
        EXPECT_EQ(viewer.pc.trimmedRow(15), std::string(9, ' ') + c.note);
        EXPECT_FALSE(viewer.pc.backend.cursor.visible);
    }
}

TEST(DocumentPrinting, LeaveKeysStopItAndOtherKeysAreDropped) {
    struct Case {
        const char* name;
        Key atAlignment;
        // Key::none() stands for no key at all; the loop below leaves it out of the script.
        Key whilePrinting;
        const char* printed;
    };
    // The key is polled after a line has gone out, so a leave key queued for printing still lets
    // "one" through, while one at the alignment screen prints nothing.
    const Case cases[] = {
        {"escape at the alignment screen", Key::single(keys::escape), Key::none(), ""},
        {"ctrl-C at the alignment screen", Key::single(keys::ctrlC), Key::none(), ""},
        {"escape after the first line", Key::single(' '), Key::single(keys::escape), "one\r\n"},
        {"ctrl-C after the first line", Key::single(' '), Key::single(keys::ctrlC), "one\r\n"},
        {"another key is dropped", Key::single(' '), Key::single('x'), "one\r\ntwo\r\nthree\r\n"},
        {"a two-code key is dropped", Key::single(' '), Key::extended(keys::down),
         "one\r\ntwo\r\nthree\r\n"},
    };
    for (const Case& c : cases) {
        ViewerRun viewer;
        viewer.writeDocument("one\r\ntwo\r\nthree\r\n");
        viewer.pc.key('P').key(c.atAlignment);
        if (c.whilePrinting.present) viewer.pc.key(c.whilePrinting);
        viewer.pc.idle(1000);
        // Stopping early and printing to the end both finish the program with status 0.
        EXPECT_EQ(viewer.run(), 0) << c.name;
        EXPECT_EQ(viewer.pc.printerPort.bytes, c.printed) << c.name;
    }
}

TEST(DocumentPrinting, AFailedWriteStopsThePrintOutWithTheBell) {
    // Each line is one write.
    for (int failingWrite : {1, 2, 4}) {
        ViewerRun viewer;
        viewer.writeDocument("one\r\ntwo\r\nthree\r\nfour\r\n");
        viewer.pc.printerPort.failAtWrite = failingWrite;
        viewer.pc.key('P').key(' ').idle(1000);
        EXPECT_EQ(viewer.run(), 0) << failingWrite;
        EXPECT_EQ(viewer.pc.backend.bells, 1) << failingWrite;
        // The failed attempt is counted as well, so an equal count means that no further line was
        // tried.
        EXPECT_EQ(viewer.pc.printerPort.writes, failingWrite)
            << "nothing is sent after the failure";
        EXPECT_TRUE(viewer.pc.backend.cursor.visible);
    }
}

TEST(DocumentMenu, ShowsTheTextsOfEachBuild) {
    struct Case {
        const docview::DocumentTexts& texts;
        std::vector<std::string> rows; // rows 9, 11, 12, 14 and 17
        int promptColumn;
    };
    // The menu texts start in column 25, which leaves 24 blanks before them.
    const std::string indent(24, ' ');
    const Case cases[] = {
        {readmeTexts,
         {indent + "        Do you wish to", indent + "<V>iew README4 on your monitor",
          indent + "<P>rint README4 on your printer", indent + "          Choice ?",
          indent + "      (<ESC>ape to quit)"},
         42},
        {helpTexts,
         {indent + "       Do you wish to", indent + "<V>iew HELP4 on your monitor",
          indent + "<P>rint HELP4 on your printer", indent + "         Choice ?",
          indent + "     (<ESC>ape to quit)"},
         41},
    };
    for (const Case& c : cases) {
        ViewerRun viewer(c.texts);
        viewer.writeDocument("a\r\n");
        // No key is given, so the run stops at the menu with its rows and cursor in place.
        viewer.run();
        std::vector<std::string> shown;
        for (int row : {9, 11, 12, 14, 17})
            shown.push_back(viewer.pc.trimmedRow(row));
        EXPECT_EQ(shown, c.rows);
        EXPECT_EQ(viewer.pc.backend.cursor.row, 14);
        // The blanks and the prompt add up to the column: 24 + 18 = 42 for README4 and 24 + 17 =
        // 41 for HELP4.
        EXPECT_EQ(viewer.pc.backend.cursor.column, c.promptColumn) << "the cursor stands on ?";
    }
}

TEST(DocumentMenu, EveryOtherKeyOpensTheView) {
    // Takes in a plain letter, a blank and two-code keys, as the menu treats whatever is not P,
    // Escape or Ctrl-C as a wish to view.
    for (Key key : {Key::single('V'), Key::single('v'), Key::single('x'), Key::single(' '),
                    Key::extended(keys::down), Key::extended(keys::f1)}) {
        ViewerRun viewer;
        viewer.writeDocument("shown\r\n");
        viewer.pc.key(key);
        // -1 means that the program was still waiting for a key, here inside the view.
        EXPECT_EQ(viewer.run(), -1);
        EXPECT_EQ(viewer.pc.trimmedRow(1), "shown");
        EXPECT_EQ(viewer.pc.printerPort.opens, 0);
    }
}

TEST(DocumentMenu, LeaveKeysEndTheProgramFromTheMenuAndTheView) {
    // The view has more to undo than the menu: a hidden cursor, a narrowed text window and the
    // status line.
    for (bool fromView : {false, true})
        for (char leave : {keys::escape, keys::ctrlC}) {
            ViewerRun viewer;
            viewer.writeDocument(numberedLines(5));
            if (fromView) viewer.pc.key('V');
            viewer.pc.key(leave);
            EXPECT_EQ(viewer.run(), 0);
            // Row 25 is included because the status line must go too.
            for (int row = 1; row <= 25; ++row)
                EXPECT_EQ(viewer.pc.trimmedRow(row), "");
            EXPECT_TRUE(viewer.pc.backend.cursor.visible);
            EXPECT_EQ(viewer.pc.console.colours(), pc::normalColours);
            // A later line end must scroll the whole screen again, not a text window.
            viewer.pc.console.locate(25, 1);
            // The line end on row 25 scrolls x up to row 24, which a window still ending at row 24
            // would not do.
            viewer.pc.console.printLine("x");
            EXPECT_EQ(viewer.pc.trimmedRow(24), "x");
        }
}

TEST(DocumentOpening, ShowsTheNotFoundLinesOfEachBuild) {
    struct Case {
        const docview::DocumentTexts& texts;
        const char* line1;
        const char* line2;
    };
    for (const Case& c :
         {Case{readmeTexts, "README4.OVL not found on this drive or on \"B:\" drive",
               "Copy README4.OVL to this drive or to the \"B:\" drive"},
          Case{helpTexts, "HELP4.OVL not found on this drive or on \"B:\" drive",
               "Copy HELP4.OVL to this drive or to the \"B:\" drive"}}) {
        // No document is written, so the search fails on both drives.
        ViewerRun viewer(c.texts);
        EXPECT_EQ(viewer.run(), 0);
        // The lines start in column 14, after 13 blanks.
        EXPECT_EQ(viewer.pc.trimmedRow(10), std::string(13, ' ') + c.line1);
        EXPECT_EQ(viewer.pc.trimmedRow(11), std::string(13, ' ') + c.line2);
        EXPECT_EQ(viewer.pc.backend.cursor.row, 23);
        EXPECT_EQ(viewer.pc.backend.cursor.column, 80);
        EXPECT_TRUE(viewer.pc.backend.cursor.visible);
    }
}

TEST(DocumentOpening, TriesTheCurrentDirectoryThenDriveB) {
    struct Case {
        const char* name;
        const char* here; // nullptr: no file; "" with directory: a folder of that name
        bool hereIsFolder;
        const char* onB;
        const char* shown;
    };
    const Case cases[] = {
        {"only on B:", nullptr, false, "from B\r\n", "from B"},
        {"current directory wins", "from here\r\n", false, "from B\r\n", "from here"},
        {"a folder is no document", nullptr, true, "from B\r\n", "from B"},
    };
    for (const Case& c : cases) {
        ViewerRun viewer;
        // The lower-case name shows that the document is found whatever the case of its letters.
        if (c.here) viewer.pc.writeFile(viewer.pc.here() / "readme4.ovl", c.here);
        // The folder has exactly the name looked for, so the search must tell it from a file and
        // go on to B:.
        if (c.hereIsFolder) std::filesystem::create_directory(viewer.pc.here() / "README4.OVL");
        viewer.pc.writeFile(viewer.pc.driveB() / "README4.OVL", c.onB);
        viewer.pc.key('V');
        viewer.run();
        EXPECT_EQ(viewer.pc.trimmedRow(1), c.shown) << c.name;
    }
}

TEST(DocumentOpening, AnEmptyDocumentShowsAnEmptyView) {
    ViewerRun viewer;
    viewer.writeDocument("");
    // With no lines, PgDn computes 0 + 2 and is held at 24, and arrow down is refused because 24
    // is above 1.
    viewer.pc.key('V').scan(keys::pageDown).scan(keys::down);
    // An empty file is still a document: the program waits in the view and does not report it as
    // not found.
    EXPECT_EQ(viewer.run(), -1);
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(viewer.pc.trimmedRow(row), "");
}

} // namespace

namespace {

// Keeps every page the console presents, so that passing states such as the line counter
// while the document is read can be checked.
struct RecordingBackend : pc::testing::ScriptedBackend {
    void present(const pc::Page& page, pc::CursorState state) override {
        // The scripted behaviour must go on as usual; recording is added to it.
        ScriptedBackend::present(page, state);
        // The page is copied, so each entry keeps the state it had when presented.
        presented.push_back(page);
    }
    std::vector<pc::Page> presented;
};

TEST(DocumentOpening, CountsTheLinesAsTheyAreRead) {
    struct Case {
        const docview::DocumentTexts& texts;
        const char* readingLine;
    };
    for (const Case& c :
         {Case{readmeTexts, "Reading README4.OVL: "}, Case{helpTexts, "Reading HELP4.OVL: "}}) {
        // Supplies the files, the disk and the printer; the console is built separately so that it
        // presents to the recording backend.
        pc::testing::ScriptedMachine files(pc::smallProgramCursorLeft);
        files.writeFile(files.here() / std::string(c.texts.fileName), numberedLines(12));
        RecordingBackend backend;
        pc::Console console(backend, pc::smallProgramCursorLeft);
        pc::Machine machine{console, files.printer, files.disk};
        // Without keys the script ends at the menu, after the whole document has been read.
        EXPECT_THROW(docview::runDocumentViewer(machine, c.texts), pc::testing::ScriptEnded);

        std::vector<std::string> counted;
        for (const pc::Page& page : backend.presented) {
            std::string row = pc::testing::trimRight(page.rowText(1));
            // The expected start ends in a blank, so a trimmed row without a number does not
            // match, nor do the menu pages.
            if (row.starts_with(c.readingLine)) counted.push_back(row);
        }
        std::vector<std::string> expected;
        for (int n = 1; n <= 12; ++n)
            expected.push_back(c.readingLine + std::to_string(n));
        // Equality of the whole list asks for each count once and in order, so a skipped or
        // repeated update fails.
        EXPECT_EQ(counted, expected);
    }
}

} // namespace
