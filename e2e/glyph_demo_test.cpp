/*
 * Runs the demo program on an emulated terminal and checks what reaches the screen, how keys are
 * decoded, and what state the terminal and exit status are in afterwards. A typical test calls
 * start(), which returns once the first page asks for key 1, then sends keys and reads each result
 * back through keyShown(). The demo numbers the keys it takes, so a test must keep its own count
 * in step with every key taken, not just those it checks. Tests where the first page cannot appear
 * at once build their session directly. Tests that end the demo wait for its exit before they look
 * at the restored terminal.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "e2e/terminal_session.h"
#include "pc/cp437.h"

namespace e2e {
namespace {

const std::filesystem::path demo = GLYPH_DEMO_PATH;

class GlyphDemo : public ::testing::Test {
  protected:
    // The working directory in the options is overwritten with the test's own folder. A first page
    // that never comes is recorded as a failure together with the raw output, but the session is
    // still returned, so callers need no null check.
    std::unique_ptr<TerminalSession> start(SessionOptions options = {}) {
        options.workingDirectory = folder;
        auto session = std::make_unique<TerminalSession>(demo, options);
        EXPECT_TRUE(session->waitForText("READY 1", 14)) << session->output();
        // The rest of the first page may still be on its way.
        session->waitForQuiet();
        return session;
    }

    // Waits until the demo shows the key it received as its count-th and returns its codes.
    static std::string keyShown(TerminalSession& session, int count) {
        // The demo asks for key count + 1 only after it has dealt with key count, so that prompt
        // on row 14 tells when row 12 can be read. For count 1 it waits for "READY 2", and a row
        // "KEY 1: 0 72" gives "0 72".
        std::string label = "KEY " + std::to_string(count) + ": ";
        if (!session.waitForText("READY " + std::to_string(count + 1), 14)) return "(none)";
        std::string row = session.trimmedRow(12);
        // The label must stand at the very start of the row. Any other row is returned whole in
        // parentheses, which cannot equal an expected code and shows in the failure message what
        // was there.
        return row.rfind(label, 0) == 0 ? row.substr(label.size()) : "(" + row + ")";
    }

    // Must be declared before folder, which is initialised from it; members are initialised in the
    // order of their declaration.
    TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path();
};

TEST_F(GlyphDemo, EveryGlyphArrivesAsItsCharacter) {
    struct Case {
        int cursorLeft;
        const char* locale; // the glyphs come out as UTF-8 whatever the locale says
    };
    // The code that moves the cursor left has no glyph of its own in a run. With 29 and 8 each
    // taking that part, the code left out of one run is checked in the other.
    for (const Case& c :
         {Case{29, "LC_ALL=C.UTF-8"}, Case{8, "LC_ALL=C.UTF-8"}, Case{29, "LC_ALL=C"}}) {
        const int cursorLeft = c.cursorLeft;
        SCOPED_TRACE("cursor-left code " + std::to_string(cursorLeft) + ", " + c.locale);
        SessionOptions options;
        options.arguments = {std::to_string(cursorLeft)};
        options.environment = {c.locale};
        auto session = start(options);
        for (int byte = 0; byte < 256; ++byte) {
            if (byte == 7 || byte == cursorLeft) continue;
            // The table has 64 codes to a row, beginning at row 3, column 1. Byte 177 is 2 * 64 +
            // 49, so it stands at row 5, column 50.
            ScreenCell cell = session->cell(3 + byte / 64, 1 + byte % 64);
            EXPECT_EQ(cell.text, pc::glyphToUtf8(static_cast<std::uint8_t>(byte))) << byte;
        }
        // Fixed characters for bytes 1, 127, 177, 196 and 255, so that an error in glyphToUtf8,
        // which supplies the expectations of the loop above, cannot hide itself.
        EXPECT_EQ(session->cell(3, 2).text, "☺");
        EXPECT_EQ(session->cell(4, 64).text, "⌂");
        EXPECT_EQ(session->cell(5, 50).text, "▒");
        EXPECT_EQ(session->cell(6, 5).text, "─");
        // Byte 255 is a no-break space, which must stay distinct from the plain space of an empty
        // cell.
        EXPECT_EQ(session->cell(6, 64).text, "\u00A0");
        // The bell's code is no glyph: its place stays blank.
        EXPECT_EQ(session->cell(3, 8).text, " ");
        EXPECT_EQ(session->bells(), 0);
    }
}

TEST_F(GlyphDemo, ColoursAreThePcColours) {
    struct Case {
        const char* term;
        int normalForeground;
        bool normalBold;
        int reverseBackground;
        // Indexed by PC colour, holding the terminal's colour number. The PC counts blue as 1 and
        // red as 4, the terminal the other way round, so 1 becomes 4 and 3 becomes 6.
        int colourOf[16];
    };
    // With 256 colours the bright half keeps numbers of its own: PC 12 becomes 9. With eight it
    // folds onto the dark half, so PC 12 becomes 1, and bright white text is colour 7 made bold.
    const Case cases[] = {
        {"xterm-256color", 15, false, 15, {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15}},
        {"xterm", 7, true, 7, {0, 4, 2, 6, 1, 5, 3, 7, 0, 4, 2, 6, 1, 5, 3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        SessionOptions options;
        options.term = c.term;
        auto session = start(options);
        ScreenCell normal = session->cell(8, 1);
        EXPECT_EQ(normal.text, "N");
        EXPECT_EQ(normal.foreground, c.normalForeground);
        EXPECT_EQ(normal.background, 0);
        EXPECT_EQ(normal.bold, c.normalBold);
        // Columns 8 to 14 hold the word REVERSE, after NORMAL and one blank.
        for (int column = 8; column <= 14; ++column) {
            ScreenCell reverse = session->cell(8, column);
            EXPECT_EQ(reverse.foreground, 0) << column;
            EXPECT_EQ(reverse.background, c.reverseBackground) << column;
            EXPECT_FALSE(reverse.bold);
        }
        EXPECT_EQ(session->trimmedRow(8), "NORMAL REVERSE");
        // Row 9 has the sixteen colours twice: as foregrounds from column 1 and as backgrounds
        // from column 21. Colour 12 is therefore looked up at columns 13 and 33.
        for (int colour = 0; colour < 16; ++colour) {
            EXPECT_EQ(session->cell(9, 1 + colour).foreground, c.colourOf[colour]) << colour;
            EXPECT_EQ(session->cell(9, 21 + colour).background, c.colourOf[colour]) << colour;
        }
    }
}

// A vt100 has no colours, so the difference between normal and reverse text must be carried by the
// reverse attribute instead of a colour pair.
TEST_F(GlyphDemo, WithoutColoursReverseIsShownAsReverseVideo) {
    SessionOptions options;
    options.term = "vt100";
    auto session = start(options);
    EXPECT_EQ(session->trimmedRow(8), "NORMAL REVERSE");
    EXPECT_FALSE(session->cell(8, 1).reverse);
    EXPECT_TRUE(session->cell(8, 8).reverse);
    EXPECT_TRUE(session->cell(25, 80).reverse);
    EXPECT_EQ(session->cell(3, 2).text, "☺");
    EXPECT_EQ(session->scrolledLines(), 0);
}

// Writing the last cell of the last row can make a terminal wrap and scroll. The scroll count, and
// rows 1 and 24 still in their places, show that it did not.
TEST_F(GlyphDemo, Row25IsFilledToColumn80WithoutScrolling) {
    auto session = start();
    EXPECT_EQ(session->row(25), "<" + std::string(78, '=') + ">");
    ScreenCell last = session->cell(25, 80);
    EXPECT_EQ(last.text, ">");
    EXPECT_EQ(last.foreground, 0);
    EXPECT_EQ(last.background, 15);
    EXPECT_EQ(session->scrolledLines(), 0);
    EXPECT_EQ(session->trimmedRow(1), "GLYPH DEMO 29");
    EXPECT_EQ(session->trimmedRow(24), "ROW 24");
}

TEST_F(GlyphDemo, TwoCodeKeysArriveAsOneKey) {
    struct Case {
        std::string bytes;
        const char* expected;
    };
    // Function and cursor keys have two codes on the PC, a zero and then a second number. The last
    // three entries are other sequences terminals send for Up, Home and End, and must give the
    // same codes.
    const Case cases[] = {
        {std::string(keys::up), "0 72"},
        {std::string(keys::down), "0 80"},
        {std::string(keys::left), "0 75"},
        {std::string(keys::right), "0 77"},
        {std::string(keys::pageUp), "0 73"},
        {std::string(keys::pageDown), "0 81"},
        {std::string(keys::home), "0 71"},
        {std::string(keys::end), "0 79"},
        {std::string(keys::insert), "0 82"},
        {std::string(keys::del), "0 83"},
        {"\x1bOA", "0 72"},
        {"\x1b[1~", "0 71"},
        {"\x1b[4~", "0 79"},
    };
    auto session = start();
    // Runs on through all three loops, since one session takes all the keys: after the 13
    // sequences F1 is key 14, and the first pressed key is number 24.
    int count = 0;
    for (const Case& c : cases) {
        session->send(c.bytes);
        // The leading escape byte is replaced by the word ESC to keep the failure message
        // readable.
        EXPECT_EQ(keyShown(*session, ++count), c.expected) << "ESC " << c.bytes.substr(1);
    }
    for (int number = 1; number <= 10; ++number) {
        session->send(keys::function(number));
        // F1 to F10 have the second codes 59 to 68.
        EXPECT_EQ(keyShown(*session, ++count), "0 " + std::to_string(58 + number)) << number;
    }
    // The keys as the terminal itself sends them in the modes the program set.
    const std::pair<TerminalKey, const char*> pressed[] = {
        {TerminalKey::up, "0 72"},     {TerminalKey::left, "0 75"},     {TerminalKey::del, "0 83"},
        {TerminalKey::home, "0 71"},   {TerminalKey::end, "0 79"},      {TerminalKey::f1, "0 59"},
        {TerminalKey::f10, "0 68"},    {TerminalKey::pageDown, "0 81"}, {TerminalKey::enter, "13"},
        {TerminalKey::backspace, "8"}, {TerminalKey::tab, "9"},
    };
    for (const auto& [key, expected] : pressed) {
        session->press(key);
        EXPECT_EQ(keyShown(*session, ++count), expected) << static_cast<int>(key);
    }
}

TEST_F(GlyphDemo, ControlAndTypedKeysArriveAsTheirCodes) {
    struct Case {
        std::string bytes;
        const char* expected;
    };
    // A terminal in its usual modes keeps several of these for itself: Ctrl-C and Ctrl-Z raise
    // signals, Ctrl-S and Ctrl-Q hold and release output, Ctrl-V quotes the next key. Enter as 13
    // beside Ctrl-J as 10 shows that CR is not turned into LF. Characters beyond ASCII arrive as
    // their code page 437 numbers, é as 130.
    const Case cases[] = {
        {keys::ctrl('C'), "3"},
        {keys::ctrl('S'), "19"},
        {keys::ctrl('Q'), "17"},
        {keys::ctrl('W'), "23"},
        {keys::ctrl('Z'), "26"},
        {keys::ctrl('V'), "22"},
        {keys::ctrl('O'), "15"},
        {keys::ctrl('A'), "1"},
        {keys::ctrl('J'), "10"},
        {"\r", "13"},
        {"\t", "9"},
        {"\x7f", "8"},
        {"\b", "8"},
        {"S", "83"},
        {"é", "130"},
        {"ñ", "164"},
        {"▒", "177"},
    };
    auto session = start();
    int count = 0;
    for (const Case& c : cases) {
        session->send(c.bytes);
        // The unary plus makes the message show the byte as a number, as a control character would
        // be unreadable.
        EXPECT_EQ(keyShown(*session, ++count), c.expected) << +c.bytes[0];
    }
    // Keys the PC keyboard has no code for are dropped; the next key is the next one shown.
    session->send("\x1c");
    session->send("€");
    // Up with Ctrl held, in xterm's form. The sequence has to be dropped whole: a leftover piece
    // would be taken as a key and put the count out.
    session->send("\x1b[1;5A");
    session->send("a");
    // The 17 keys above were counted and the dropped ones were not, so this "a" must be key 18.
    EXPECT_EQ(keyShown(*session, ++count), "97");
    EXPECT_TRUE(session->running());
}

TEST_F(GlyphDemo, EscAloneIsTheEscKey) {
    auto session = start();
    session->send(keys::escape);
    // An escape byte also begins the sequences of other keys. Waiting until it is shown as key 1
    // makes sure that the "[" sent next comes after the demo has settled on Esc.
    EXPECT_EQ(keyShown(*session, 1), "27");
    session->send("[");
    EXPECT_EQ(keyShown(*session, 2), "91");
    session->press(TerminalKey::escape);
    EXPECT_EQ(keyShown(*session, 3), "27");
}

// A terminal that sends Latin-1, or sets the high bit for Alt: each such byte is a key at once
// and never holds back the keys typed after it.
TEST_F(GlyphDemo, AByteThatBeginsNoCharacterIsAKeyOfItsOwn) {
    auto session = start();
    // In UTF-8 this byte would open a three-byte character, so the demo must not wait for the
    // other two.
    session->send("\xe9"); // é in Latin-1
    EXPECT_EQ(keyShown(*session, 1), "130");
    session->send("\xfc\r"); // ü and Enter in one burst
    // The burst holds keys 2 and 3. Only the last is read, because row 12 may already have moved
    // on from key 2.
    EXPECT_EQ(keyShown(*session, 3), "13");
    // The literal is in two parts because "a" is a hex digit and would otherwise be read as part
    // of the escape.
    session->send("\xe1"
                  "a"); // á, or Alt-a with the high bit
    EXPECT_EQ(keyShown(*session, 5), "97");
    session->send("\xe2\x96\x92"); // ▒ in UTF-8 is still one key
    EXPECT_EQ(keyShown(*session, 6), "177");
}

TEST_F(GlyphDemo, PollingTakesTwoCodeKeysWhole) {
    auto session = start();
    session->send("w");
    // The key must arrive while the demo is polling, so nothing is sent before it says so. Both
    // codes must then be reported together on row 13.
    ASSERT_TRUE(session->waitForText("POLLING", 13));
    session->send(keys::del);
    EXPECT_TRUE(session->waitForText("POLLED 0 83", 13)) << session->trimmedRow(13);
}

TEST_F(GlyphDemo, BellRingsWithoutShowingAnything) {
    auto session = start();
    session->send("b");
    ASSERT_EQ(keyShown(*session, 1), "98");
    // The first page rings no bell, so this one comes from the "b" key.
    EXPECT_EQ(session->bells(), 1);
}

TEST_F(GlyphDemo, OnlyChangedCellsAreSent) {
    auto session = start();
    session->waitForQuiet();
    // The output grows for as long as the session lasts, so the cost of one key is the difference
    // of two sizes. Both are taken in quiet, or late bytes would be counted on the wrong side.
    const std::size_t before = session->output().size();
    EXPECT_GT(before, 1000u); // the whole first page
    session->send("a");
    ASSERT_EQ(keyShown(*session, 1), "97");
    session->waitForQuiet();
    // "KEY 1: 97" and "READY 2" with cursor moves and colours, far from a page.
    EXPECT_LT(session->output().size() - before, 200u) << session->output().substr(before);
}

TEST_F(GlyphDemo, CursorCanBeHiddenAndShown) {
    auto session = start();
    EXPECT_TRUE(session->cursorVisible());
    session->send("v");
    ASSERT_EQ(keyShown(*session, 1), "118");
    // The key's text and the change of the cursor need not arrive together, so the state is waited
    // for and not read once.
    EXPECT_TRUE(session->waitUntil([&] { return !session->cursorVisible(); }));
    session->send("v");
    ASSERT_EQ(keyShown(*session, 2), "118");
    EXPECT_TRUE(session->waitUntil([&] { return session->cursorVisible(); }));
}

// Call it after the demo has ended, and only where its first page is the last thing shown,
// unscrolled: rows 1 and 3 are compared with that page.
void expectTerminalRestored(TerminalSession& session) {
    EXPECT_FALSE(session.everEnteredAlternateScreen());
    EXPECT_FALSE(session.onAlternateScreen());
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_TRUE(session.attributesReset());
    EXPECT_EQ(session.bytesOf(TerminalKey::up), "\x1b[A"); // cursor keys back in normal mode
    // Line editing, echo, signal keys and the turning of CR into LF must be on again, or the shell
    // that follows would be hard to type into.
    termios modes = session.modes();
    EXPECT_TRUE(modes.c_lflag & ICANON);
    EXPECT_TRUE(modes.c_lflag & ECHO);
    EXPECT_TRUE(modes.c_lflag & ISIG);
    EXPECT_TRUE(modes.c_iflag & ICRNL);
    // The last page is still there.
    EXPECT_EQ(session.trimmedRow(1), "GLYPH DEMO 29");
    EXPECT_EQ(session.cell(3, 2).text, "☺");
}

TEST_F(GlyphDemo, RunsInItsFolderWithDriveBAndThePrinterBesideIt) {
    auto session = start();
    EXPECT_EQ(session->trimmedRow(17), "CD: " + folder.string());
    // Drive B is found from the program's own place: for a demo at /x/bin/demo it is
    // /x/share/corvella. The path is normalised as text, to compare with the one on the screen.
    const auto driveB =
        std::filesystem::path(demo).parent_path().parent_path() / "share" / "corvella";
    EXPECT_EQ(session->trimmedRow(16), "B: " + driveB.lexically_normal().string());
    EXPECT_FALSE(std::filesystem::exists(folder / "LPT1")); // nothing printed, no file
    session->send("p");
    ASSERT_EQ(keyShown(*session, 1), "112");
    // Opened in binary to compare the CR LF line end byte for byte. The file is read only after
    // the demo asks for its next key.
    std::ifstream printed(folder / "LPT1", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(printed)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "PRINTED\r\n");
}

TEST_F(GlyphDemo, LastPageStaysAfterTheEnd) {
    auto session = start();
    ASSERT_EQ(session->bytesOf(TerminalKey::up), "\x1bOA"); // the program's keypad mode
    session->send("v"); // the cursor hidden at the end comes back
    ASSERT_EQ(keyShown(*session, 1), "118");
    session->send("q");
    auto status = session->waitForExit();
    // Stops the test when the demo has not ended, as status would then be empty and must not be
    // dereferenced.
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->code, 0);
    EXPECT_EQ(session->trimmedRow(20), "DEMO ENDED");
    EXPECT_EQ(session->trimmedRow(12), "KEY 2: 113");
    expectTerminalRestored(*session);
    // The shell's prompt comes on the line after the cursor's row.
    EXPECT_EQ(session->cursorRow(), 21);
    EXPECT_EQ(session->cursorColumn(), 1);
    EXPECT_EQ(session->scrolledLines(), 0);
}

TEST_F(GlyphDemo, WorksTheSameOnCommonTerminalTypes) {
    for (const char* term : {"xterm-256color", "xterm", "xterm-color", "screen-256color",
                             "tmux-256color", "rxvt-unicode", "linux", "vt220"}) {
        SCOPED_TRACE(term);
        SessionOptions options;
        options.term = term;
        auto session = start(options);
        EXPECT_EQ(session->cell(3, 2).text, "☺");
        EXPECT_EQ(session->row(25), "<" + std::string(78, '=') + ">");
        // Uses the emulator's own key bytes, which can differ between terminal types, unlike a
        // fixed sequence that is sent.
        session->press(TerminalKey::up);
        EXPECT_EQ(keyShown(*session, 1), "0 72");
        session->press(TerminalKey::f10);
        EXPECT_EQ(keyShown(*session, 2), "0 68");
        session->send("q");
        auto status = session->waitForExit();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->code, 0);
        EXPECT_EQ(session->trimmedRow(20), "DEMO ENDED");
        expectTerminalRestored(*session);
        EXPECT_EQ(session->scrolledLines(), 0);
    }
}

TEST_F(GlyphDemo, FailureReportEndsWithStatus1) {
    auto session = start();
    session->send("x");
    ASSERT_TRUE(session->waitForText("Hit any key to return to system"));
    // The report takes over row 1, so the check that the first page is still there does not fit
    // this ending.
    EXPECT_TRUE(session->waitForText("demo failure", 1));
    session->send(" ");
    auto status = session->waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->code, 1);
    EXPECT_FALSE(session->everEnteredAlternateScreen());
    EXPECT_TRUE(session->modes().c_lflag & ICANON);
    // Asked again after the exit: the report must remain readable once the program is gone.
    EXPECT_TRUE(session->waitForText("Hit any key to return to system"));
}

TEST_F(GlyphDemo, EndingSignalsRestoreTheTerminal) {
    for (int signalNumber : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        auto session = start();
        session->send("v");
        ASSERT_EQ(keyShown(*session, 1), "118");
        // The cursor must really be hidden when the signal arrives, or finding it visible
        // afterwards would prove nothing.
        ASSERT_TRUE(session->waitUntil([&] { return !session->cursorVisible(); }));
        session->signal(signalNumber);
        auto status = session->waitForExit();
        ASSERT_TRUE(status);
        // The demo must die of the signal itself, not exit with a code, so that its parent can
        // tell what ended it.
        EXPECT_TRUE(status->signalled);
        EXPECT_EQ(status->signal, signalNumber);
        expectTerminalRestored(*session);
        EXPECT_EQ(session->cursorRow(), 15); // below "READY 2" on row 14
        EXPECT_EQ(session->cursorColumn(), 1);
    }
}

TEST_F(GlyphDemo, AFailureNoGuardKnowsStillRestoresTheTerminal) {
    struct Case {
        const char* key;
        bool signalled;
        // Holds the exit code when signalled is false and the signal's number when it is true; the
        // comparison below chooses the matching field of status.
        int codeOrSignal;
    };
    const Case cases[] = {{"n", false, 1},     {"k", true, SIGABRT}, {"M", true, SIGSEGV},
                          {"E", true, SIGBUS}, {"D", true, SIGFPE},  {"T", true, SIGILL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each key ends the demo, so each case needs a session of its own, and no next prompt can
        // be waited for.
        auto session = start();
        session->send(c.key);
        auto status = session->waitForExit();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->signalled, c.signalled);
        EXPECT_EQ(c.signalled ? status->signal : status->code, c.codeOrSignal);
        expectTerminalRestored(*session);
    }
}

TEST_F(GlyphDemo, SmallTerminalShowsANoticeUntilLargeEnough) {
    SessionOptions options;
    options.workingDirectory = folder;
    options.rows = 20;
    options.columns = 70;
    // Built without start(), which expects the prompt for key 1 at once, while here the notice
    // stands in its place.
    TerminalSession session(demo, options);
    ASSERT_TRUE(session.waitForText("Please make this window at least 80 columns", 1));
    session.send("a"); // typed blind: not taken
    session.waitForQuiet();
    session.resize(25, 80);
    ASSERT_TRUE(session.waitForText("READY 1", 14));
    EXPECT_EQ(session.trimmedRow(1), "GLYPH DEMO 29");
    EXPECT_EQ(session.trimmedRow(12), "");
    // One column short of the 80 needed, to test the limit itself after the page has already been
    // shown.
    session.resize(25, 79);
    ASSERT_TRUE(session.waitForText("Please make this window", 1));
    session.resize(30, 100);
    ASSERT_TRUE(session.waitForText("GLYPH DEMO 29", 1));
    // A larger window does not stretch the page: its last cell stays at row 25, column 80.
    EXPECT_EQ(session.cell(25, 80).text, ">");
    session.send("z");
    // Still key 1, so neither the key typed blind nor the changes of size were counted.
    EXPECT_TRUE(session.waitForText("KEY 1: 122", 12));
}

TEST_F(GlyphDemo, TheWindowSizeComesFromTheTerminalNotFromTheEnvironment) {
    SessionOptions options;
    // Taken at their word, these would make the window too small for the page and bring up the
    // notice.
    options.environment = {"LINES=20", "COLUMNS=60"};
    auto session = start(options);
    // Searches all the output since the start, so a notice shown only for a moment is found too.
    EXPECT_EQ(session->output().find("Please make"), std::string::npos);
    EXPECT_EQ(session->trimmedRow(1), "GLYPH DEMO 29");
    EXPECT_EQ(session->cell(25, 80).text, ">");
}

TEST_F(GlyphDemo, ATerminalThatCannotShowThePageIsRefusedWithStatus2) {
    struct Case {
        const char* term;
        const char* says;
    };
    const Case cases[] = {{"dumb", "cannot place the cursor"},
                          {"no-such-terminal", "cannot use the terminal type"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        SessionOptions options;
        options.workingDirectory = folder;
        options.term = c.term;
        TerminalSession session(demo, options);
        auto status = session.waitForExit();
        ASSERT_TRUE(status);
        EXPECT_TRUE(status->exited);
        EXPECT_EQ(status->code, 2);
        EXPECT_NE(session.trimmedRow(1).find(c.says), std::string::npos) << session.output();
        // The refusal takes a single row, with nothing after it.
        EXPECT_EQ(session.trimmedRow(2), "");
    }
}

TEST_F(GlyphDemo, WithoutATerminalItSaysSoAndEndsWithStatus2) {
    PlainRun run = runWithoutTerminal(demo, folder);
    EXPECT_TRUE(run.status.exited);
    EXPECT_EQ(run.status.code, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_NE(run.standardError.find("needs a terminal"), std::string::npos);
    // Guards the next check, where size() - 1 would wrap round for an empty text. The first line
    // end being the last character means the message is exactly one line.
    ASSERT_FALSE(run.standardError.empty());
    EXPECT_EQ(run.standardError.find('\n'), run.standardError.size() - 1) << run.standardError;
}

} // namespace
} // namespace e2e
