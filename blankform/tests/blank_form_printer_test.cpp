// The blank form printer: the screens, the style and page keys, and the printed bytes
// against golden pages (one page of each style, code page 437 bytes, CR LF, form feed).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "blankform/blank_form_printer.h"
#include "pc/scripted.h"

namespace {

using pc::Key;
namespace keys = pc::keys;

// Reads in binary mode so that CR LF stays as stored. A file that cannot be opened gives an empty
// string, and the check then reports its name.
std::string golden(const char* name) {
    std::ifstream in(std::filesystem::path(BLANKFORM_GOLDEN_DIR) / name, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Drives the program from a script of keys. The run method is for scripts that bring the program
// to its end; tests that look at a screen still waiting for a key call pc.run directly.
struct BlankFormRun {
    BlankFormRun& keys(const std::vector<Key>& script) {
        for (Key key : script)
            pc.key(key);
        // Returns the object itself so that calls can be chained.
        return *this;
    }
    int run() {
        // Empty polls for the printing phase, which looks at the keyboard before each form. Even 9
        // pages need only 18 of them.
        pc.idle(100000);
        return pc.run(blankform::runBlankFormPrinter);
    }
    // Set up with the same cursor-left setting as the real program in main.cpp.
    pc::testing::ScriptedMachine pc{pc::smallProgramCursorLeft};
};

const Key enter = Key::single(keys::enter);
const Key escape = Key::single(keys::escape);
const Key down = Key::extended(keys::down);
const Key up = Key::extended(keys::up);

struct StyleCase {
    const char* name;
    std::vector<Key> beforeEnter;
    const char* page;
};

// Checks the style by what reaches the printer, not by the screen. The two arrows give the same
// result, and two presses lead back to the first style.
TEST(BlankFormStyle, KeysChooseTheStyleOfThePrintedPage) {
    const StyleCase cases[] = {
        {"enter at once", {}, "graphics_page.prn"},
        {"arrow down", {down}, "plain_page.prn"},
        {"arrow up", {up}, "plain_page.prn"},
        {"arrow down twice", {down, down}, "graphics_page.prn"},
        {"plain letters of the arrow scan codes",
         {Key::single('P'), Key::single('H')},
         "graphics_page.prn"},
        {"other two-code keys",
         {Key::extended(keys::pageDown), Key::extended(keys::right)},
         "graphics_page.prn"},
    };
    for (const StyleCase& c : cases) {
        BlankFormRun form;
        // One page is asked for, so the port must hold exactly one golden page.
        form.keys(c.beforeEnter).keys({enter, Key::single('1')});
        EXPECT_EQ(form.run(), 0) << c.name;
        EXPECT_EQ(form.pc.printerPort.bytes, golden(c.page)) << c.name;
    }
}

TEST(BlankFormStyle, HighlightsTheChosenStyle) {
    for (int downs : {0, 1, 2}) {
        BlankFormRun form;
        for (int i = 0; i < downs; ++i)
            form.pc.key(down);
        // Comes after the arrows in the script, so the picture shows the choices as redrawn for
        // the last of them.
        form.pc.snapshot();
        form.pc.run(blankform::runBlankFormPrinter);
        const pc::Page& page = form.pc.backend.snapshots.at(0);
        // An even number of presses ends on the graphics style again.
        bool graphics = downs % 2 == 0;
        EXPECT_EQ(page.at(9, 1).colours, graphics ? pc::statusColours : pc::normalColours);
        // Both choices are 27 characters long, so columns 1 and 27 are the ends of the text and
        // column 28 is the first cell after it.
        EXPECT_EQ(page.at(9, 27).colours, graphics ? pc::statusColours : pc::normalColours);
        EXPECT_EQ(page.at(9, 28).colours, pc::normalColours) << "\" (default)\" is never lit";
        EXPECT_EQ(page.at(10, 1).colours, graphics ? pc::normalColours : pc::statusColours);
        EXPECT_EQ(page.at(10, 27).colours, graphics ? pc::normalColours : pc::statusColours);
        EXPECT_EQ(page.at(10, 28).colours, pc::normalColours);
    }
}

TEST(BlankFormScreens, StartScreenAndPageQuestion) {
    BlankFormRun form;
    form.keys({enter});
    // The script ends after Enter, which leaves the program standing at the page question.
    form.pc.run(blankform::runBlankFormPrinter);
    const std::vector<std::string> expected = {
        "",
        "Blank FLIGHT PLAN form printer",
        "",
        "If forms do not print properly:",
        "   Switch printer to IBM emulation (dip-switch) or",
        "   Use \"NO graphics\" option (uses no IBM graphics characters)",
        "<ESC>ape to quit program",
        "",
        "Use IBM graphics characters (default)",
        "Use  NO graphics characters",
        "",
        "2 forms are printed on each page",
        "You may request 1 to 9 pages",
        "Align print head with top of page",
        "",
        "How many pages desired ?",
    };
    EXPECT_EQ(form.pc.rows(1, 16), expected);
    EXPECT_EQ(form.pc.backend.cursor.row, 16);
    // The question is 24 characters long and its last one is the question mark.
    EXPECT_EQ(form.pc.backend.cursor.column, 24) << "the cursor stands on the ?";
    EXPECT_TRUE(form.pc.backend.cursor.visible);
}

// With no keys in the script the program stops at its first wait, so this is the state that
// chooseStyle leaves while it waits.
TEST(BlankFormScreens, TheStyleChoiceHidesTheCursorAndParksIt) {
    BlankFormRun form;
    form.pc.run(blankform::runBlankFormPrinter);
    EXPECT_FALSE(form.pc.backend.cursor.visible);
    EXPECT_EQ(form.pc.backend.cursor.row, 25);
    EXPECT_EQ(form.pc.backend.cursor.column, 80);
}

struct RefusalCase {
    const char* name;
    Key key;
};

// The slash and the colon are the direct neighbours of 0 and 9 in the character code, so they
// catch a range that is off by one at either end.
TEST(BlankFormPages, RefusesKeysOutsideOneToNine) {
    const RefusalCase cases[] = {
        {"a letter", Key::single('x')},
        {"the key below 0", Key::single('/')},
        {"the key above 9", Key::single(':')},
        {"a two-code key", Key::extended(keys::down)},
        {"enter", enter},
    };
    for (const RefusalCase& c : cases) {
        BlankFormRun form;
        form.keys({enter, c.key});
        // The result is -1, not 0, because the keys run out while the program is still asking.
        EXPECT_EQ(form.pc.run(blankform::runBlankFormPrinter), -1) << c.name;
        // The question mark is gone because the refusal starts on its cell.
        EXPECT_EQ(form.pc.trimmedRow(16), "How many pages desired Invalid... Request 1 to 9 pages")
            << c.name;
        EXPECT_EQ(form.pc.trimmedRow(17), "") << c.name;
        EXPECT_EQ(form.pc.trimmedRow(18), "How many pages desired ?") << c.name;
        // A refused answer must not even open the printer port.
        EXPECT_EQ(form.pc.printerPort.opens, 0) << c.name;
    }
}

// Questions stand on rows 16, 18, 20, 22 and 24, so after the fifth refusal the next one would
// need row 26. The screen scrolls by one row: the title moves from row 2 to row 1 and the last
// refusal from row 24 to row 23. The title moves only because the text window covers all the rows.
TEST(BlankFormPages, RepeatedRefusalsRunDownToTheLastRowAndScrollTheWholeScreen) {
    BlankFormRun form;
    form.keys({enter});
    for (int refusal = 1; refusal <= 5; ++refusal)
        form.keys({Key::single('x')});
    EXPECT_EQ(form.pc.run(blankform::runBlankFormPrinter), -1);
    EXPECT_EQ(form.pc.trimmedRow(1), "Blank FLIGHT PLAN form printer");
    EXPECT_EQ(form.pc.trimmedRow(23), "How many pages desired Invalid... Request 1 to 9 pages");
    EXPECT_EQ(form.pc.trimmedRow(24), "");
    EXPECT_EQ(form.pc.trimmedRow(25), "How many pages desired ?");
    EXPECT_EQ(form.pc.backend.cursor.row, 25);
    EXPECT_EQ(form.pc.backend.cursor.column, 24);
}

TEST(BlankFormPages, ZeroAndEscapeEndWithoutPrinting) {
    BlankFormRun zero;
    zero.keys({enter, Key::single('0')});
    EXPECT_EQ(zero.run(), 0);
    // The 0 is shown in place of the question mark before the program ends.
    EXPECT_EQ(zero.pc.trimmedRow(16), "How many pages desired 0");
    EXPECT_EQ(zero.pc.printerPort.opens, 0);

    // Escape is tried at both questions, first at the style and then at the number of pages.
    for (const std::vector<Key>& script : {std::vector{escape}, std::vector{enter, escape}}) {
        BlankFormRun form;
        form.keys(script);
        EXPECT_EQ(form.run(), 0);
        EXPECT_EQ(form.pc.printerPort.opens, 0);
        EXPECT_TRUE(form.pc.backend.cursor.visible) << "every way out shows the cursor";
        EXPECT_EQ(form.pc.trimmedRow(2), "Blank FLIGHT PLAN form printer") << "not cleared";
    }
}

// Follows a complete print-out: the page number while each page is printed, the bytes sent, and
// the screen, cursor and port at the end.
TEST(BlankFormPrinting, ThreePagesAndTheDoneLine) {
    BlankFormRun form;
    form.keys({down, enter, Key::single('3')});
    // Each page polls the keyboard twice, once before each form.
    for (int page = 1; page <= 3; ++page)
        form.pc.snapshot().idle(2);
    EXPECT_EQ(form.run(), 0);
    ASSERT_EQ(form.pc.backend.snapshots.size(), 3u);
    for (int page = 1; page <= 3; ++page) {
        const pc::Page& shown = form.pc.backend.snapshots[page - 1];
        // Each number replaces the one before it, so the third picture ends in 3 and not in 123.
        EXPECT_EQ(pc::testing::trimRight(shown.rowText(18)),
                  "Printing  -->" + std::to_string(page));
    }
    EXPECT_EQ(form.pc.printerPort.bytes, repeat(golden("plain_page.prn"), 3));
    EXPECT_EQ(form.pc.trimmedRow(17), "Requested -->3");
    // The closing text has also overwritten the last page number.
    EXPECT_EQ(form.pc.trimmedRow(18), "Printing  -->...DONE");
    // The done line is ended with a line end, which takes the cursor from row 18 to row 19.
    EXPECT_EQ(form.pc.backend.cursor.row, 19);
    EXPECT_TRUE(form.pc.backend.cursor.visible);
    EXPECT_EQ(form.pc.console.colours(), pc::normalColours);
    EXPECT_FALSE(form.pc.printerPort.isOpen);
}

TEST(BlankFormPrinting, EscapeStopsBeforeTheNextForm) {
    const std::string page = golden("graphics_page.prn");
    // Three line ends in a row first occur where the last line of the first form meets the two
    // empty lines. The empty line near the top of the form gives only two. Adding 2 keeps the last
    // line's own CR LF.
    const std::string firstForm = page.substr(0, page.find("\r\n\r\n\r\n") + 2);
    struct Case {
        const char* name;
        long emptyPollsBeforeEscape;
        std::string printed;
    };
    // Each count is the number of polls that find no key before Escape is read. After one, the
    // first form and the two empty lines have gone out; after two, the whole first page with its
    // form feed.
    const Case cases[] = {
        {"before the first form", 0, ""},
        {"before the second form", 1, firstForm + "\r\n\r\n"},
        {"before the second page", 2, page},
    };
    for (const Case& c : cases) {
        BlankFormRun form;
        form.keys({enter, Key::single('2')});
        if (c.emptyPollsBeforeEscape > 0) form.pc.idle(c.emptyPollsBeforeEscape);
        form.pc.key(escape);
        EXPECT_EQ(form.run(), 0) << c.name;
        EXPECT_EQ(form.pc.printerPort.bytes, c.printed) << c.name;
        EXPECT_EQ(form.pc.trimmedRow(18), "Printing  -->*** printout terminated ***") << c.name;
    }
}

TEST(BlankFormPrinting, OtherKeysDoNotStopIt) {
    BlankFormRun form;
    // Two pages poll the keyboard four times, so all three extra keys are read while printing.
    form.keys({enter, Key::single('2'), Key::single('x'), down, Key::single(keys::ctrlC)});
    EXPECT_EQ(form.run(), 0);
    EXPECT_EQ(form.pc.printerPort.bytes, repeat(golden("graphics_page.prn"), 2));
    EXPECT_EQ(form.pc.trimmedRow(18), "Printing  -->...DONE");
}

TEST(BlankFormPrinting, APrinterFailureStopsThePrintOut) {
    // Each printed line is one write and so is the form feed: a page is 30 + 2 + 30 + 1 writes.
    for (int failingWrite : {1, 2, 30, 31, 33, 62, 63, 64, 126}) {
        BlankFormRun form;
        form.pc.printerPort.failAtWrite = failingWrite;
        form.keys({enter, Key::single('2')});
        // A print-out stopped by the printer still ends the program with 0, through the same exit
        // as a finished one.
        EXPECT_EQ(form.run(), 0) << failingWrite;
        // The failing write is counted too, so an equal count means that it was the last.
        EXPECT_EQ(form.pc.printerPort.writes, failingWrite) << "nothing is sent after the failure";
        EXPECT_EQ(form.pc.backend.bells, 1) << failingWrite;
        EXPECT_EQ(form.pc.trimmedRow(18), "Printing  -->*** printout terminated ***")
            << failingWrite;
    }
}

} // namespace
