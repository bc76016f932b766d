/*
 * Prints through a Console onto a ScriptedBackend and checks the resulting page, the cursor and
 * the colours. Much of it concerns the edges of the screen: when a full row wraps, when rows
 * scroll, and that row 25 stays put. The console keeps its page to itself until it waits for a
 * key; then the page and cursor reach the backend, whose script supplies the keys and the idle
 * time. The last tests check key comparison and the code page glyphs, which need no console.
 */
#include <gtest/gtest.h>

#include <string>

#include "pc/console.h"
#include "pc/cp437.h"
#include "pc/scripted.h"

namespace {

using pc::Console;
using pc::testing::ScriptedBackend;
using pc::testing::trimRight;

class ConsoleTest : public ::testing::Test {
  protected:
    // The row as UTF-8 text without its trailing blanks; colours do not show here and are checked
    // through the cells.
    std::string row(int r) const { return trimRight(console.page().rowText(r)); }
    // Labels every row with its number, so that moved rows show where they came from.
    void labelRows() {
        // The labels take columns 1 to 3 at most, so text a test prints further right leaves them
        // readable.
        for (int r = 1; r <= pc::screenRows; ++r) {
            console.locate(r, 1);
            console.print("R" + std::to_string(r));
        }
    }

    // Must stand before console, which is built from it: members are constructed in the order they
    // are declared.
    ScriptedBackend backend;
    Console console{backend, pc::mainProgramCursorLeft};
};

TEST_F(ConsoleTest, PrintsFromTheCursorAndLeavesItAfterTheText) {
    console.locate(3, 5);
    console.reverse();
    // ABC takes columns 5 to 7 and the d column 8, which leaves the cursor on 9. A change of
    // colours affects later text only, so column 5 stays reversed.
    console.print("ABC");
    console.normal();
    console.print("d");
    EXPECT_EQ(row(3), "    ABCd");
    EXPECT_EQ(console.page().at(3, 5).colours, pc::reverseColours);
    EXPECT_EQ(console.page().at(3, 8).colours, pc::normalColours);
    EXPECT_EQ(console.row(), 3);
    EXPECT_EQ(console.column(), 9);
}

TEST_F(ConsoleTest, LineEndOnRow24ScrollsRowsOneTo24AndLeavesRow25) {
    labelRows();
    console.locate(24, 1);
    // Overwrites the R of R24, so the row can be recognised as X24 after it has moved up to row
    // 23.
    console.print("X");
    console.lineEnd();
    EXPECT_EQ(row(1), "R2");
    EXPECT_EQ(row(23), "X24");
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(row(25), "R25");
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, WritingColumn80NeitherWrapsNorScrolls) {
    labelRows();
    console.locate(24, 71);
    // Ten digits from column 71 end exactly on column 80. The wrap is put off until another
    // character comes; if it were done at once, the line end below would scroll a second time.
    console.print("0123456789");
    EXPECT_EQ(row(1), "R1");
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.page().at(24, 80).byte, '9');
    // The following line end moves one row only: one scroll here.
    console.lineEnd();
    EXPECT_EQ(row(1), "R2");
    // R24 in columns 1 to 3, 67 blanks, then the digits from column 71.
    EXPECT_EQ(row(23), "R24" + std::string(67, ' ') + "0123456789");
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.column(), 1);
    EXPECT_EQ(row(24), "");
}

TEST_F(ConsoleTest, ACharacterAfterColumn80WrapsToTheNextRow) {
    console.locate(5, 80);
    // The A fills column 80, and only the B carries out the wrap: it lands on row 6, column 1, and
    // leaves the cursor on column 2.
    console.print("AB");
    EXPECT_EQ(console.page().at(5, 80).byte, 'A');
    EXPECT_EQ(row(6), "B");
    EXPECT_EQ(console.row(), 6);
    EXPECT_EQ(console.column(), 2);
}

TEST_F(ConsoleTest, TextPastColumn80OnRow25IsLost) {
    labelRows();
    console.locate(25, 78);
    // Columns 78 to 80 take ABC. There is no row below 25 to wrap to and row 25 does not scroll,
    // so D and E vanish and the console reports that the next byte would not show either.
    console.print("ABCDE");
    EXPECT_EQ(row(25), "R25" + std::string(74, ' ') + "ABC");
    EXPECT_EQ(row(1), "R1");
    EXPECT_EQ(row(24), "R24");
    EXPECT_EQ(console.row(), 25);
    EXPECT_FALSE(console.showsNextByte());
}

TEST_F(ConsoleTest, MoveToColumnStaysOnTheRowUnlessTheCursorIsBeyond) {
    // Start column 81 stands for a full row: 80 dots leave the cursor past column 80, so even a
    // move to column 80 goes on to row 6. Being on the target column already, as in 10 to 10,
    // moves nothing.
    struct Case {
        int startColumn, target, row, column;
    } const cases[] = {{10, 20, 5, 20}, {10, 10, 5, 10}, {10, 5, 6, 5}, {81, 80, 6, 80}};
    for (const auto& c : cases) {
        console.locate(5, 1);
        console.print(std::string(static_cast<std::size_t>(c.startColumn - 1), '.'));
        console.moveToColumn(c.target);
        EXPECT_EQ(console.row(), c.row) << c.startColumn << " to " << c.target;
        EXPECT_EQ(console.column(), c.column) << c.startColumn << " to " << c.target;
    }
    // Beyond the column on row 24, the move scrolls like a line end.
    labelRows();
    console.locate(24, 30);
    console.moveToColumn(23);
    EXPECT_EQ(row(1), "R2");
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.column(), 23);
}

TEST_F(ConsoleTest, BellSoundsAndMovesNothing) {
    // One bell comes from the code 7 in the text and one from beep, hence two. The text is split
    // because B would be read as a hex digit of the escape.
    console.print("A\x07"
                  "B");
    console.beep();
    EXPECT_EQ(row(1), "AB");
    EXPECT_EQ(backend.bells, 2);
    EXPECT_EQ(console.column(), 3);
}

// The code given to the constructor moves the cursor left, so the C overwrites the B and AC
// remains. The other family's code is an ordinary character and shows its glyph, ◘ for 8 and ↔ for
// 0x1d.
TEST(ConsoleCursorLeft, EachFamilyActsOnItsOwnCodeAndShowsTheOther) {
    struct Case {
        std::uint8_t code;
        const char* text;
        const char* shown;
    } const cases[] = {
        {pc::mainProgramCursorLeft,
         "AB\x1d"
         "C",
         "AC"},
        {pc::mainProgramCursorLeft,
         "AB\x08"
         "C",
         "AB◘C"},
        {pc::smallProgramCursorLeft,
         "AB\x08"
         "C",
         "AC"},
        {pc::smallProgramCursorLeft,
         "AB\x1d"
         "C",
         "AB↔C"},
        // At column 1 the cursor stays.
        {pc::mainProgramCursorLeft,
         "\x1d\x1d"
         "C",
         "C"},
    };
    for (const auto& c : cases) {
        ScriptedBackend backend;
        Console console(backend, c.code);
        console.print(c.text);
        EXPECT_EQ(trimRight(console.page().rowText(1)), c.shown) << int(c.code) << c.text;
    }
}

TEST_F(ConsoleTest, CursorLeftAfterColumn80StandsOnColumn80) {
    console.locate(7, 80);
    // The question mark leaves the cursor past column 80 with the wrap still to come. One step
    // left from there is column 80 itself, not 79.
    console.print("?\x1d");
    EXPECT_EQ(console.row(), 7);
    EXPECT_EQ(console.column(), 80);
}

TEST_F(ConsoleTest, ClearUsesTheColoursInForce) {
    console.print("junk");
    console.setColours(pc::statusColours);
    console.clear();
    for (int r = 1; r <= pc::screenRows; ++r)
        for (int c = 1; c <= pc::screenColumns; ++c)
            ASSERT_EQ(console.page().at(r, c), (pc::Cell{' ', pc::statusColours})) << r << "," << c;
    EXPECT_EQ(console.row(), 1);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, RestoreScreenBringsBackTheSavedPage) {
    console.print("FLIGHT PLAN");
    console.saveScreen();
    console.clear();
    console.print("MORE OPTIONS");
    console.restoreScreen();
    EXPECT_EQ(row(1), "FLIGHT PLAN");
    // Restoring does not use up the saved page: it can be brought back again after further
    // printing.
    console.print("x");
    console.restoreScreen();
    EXPECT_EQ(row(1), "FLIGHT PLAN");
}

TEST_F(ConsoleTest, TextWindowScrollsOnlyItsRows) {
    labelRows();
    console.setTextWindow(5, 10);
    console.locate(10, 80);
    console.print("AB"); // column 80 of the bottom row, then a wrap: one scroll
    EXPECT_EQ(row(4), "R4");
    EXPECT_EQ(row(5), "R6");
    // The A was printed on row 10, column 80, and moved up with its row when the B needed a new
    // one: R10, 76 blanks and the A make 80 columns.
    EXPECT_EQ(row(9), "R10" + std::string(76, ' ') + "A");
    EXPECT_EQ(row(10), "B");
    EXPECT_EQ(row(11), "R11");
    EXPECT_EQ(row(24), "R24");
    // Empties rows 5 to 10, leaves the rows outside the window alone and puts the cursor on the
    // window's first row.
    console.clearWindow();
    EXPECT_EQ(row(4), "R4");
    EXPECT_EQ(row(5), "");
    EXPECT_EQ(row(10), "");
    EXPECT_EQ(row(11), "R11");
    EXPECT_EQ(console.row(), 5);
}

TEST_F(ConsoleTest, KeyWaitsShowThePageFirst) {
    backend.script.push_back({ScriptedBackend::Step::key, pc::Key::single('x'), 0});
    // The five letters fill columns 3 to 7, so the backend must be told column 8 for the cursor.
    console.locate(2, 3);
    console.print("shown");
    EXPECT_EQ(console.waitAnyKey(), pc::Key::single('x'));
    EXPECT_EQ(trimRight(backend.shown.rowText(2)), "  shown");
    EXPECT_EQ(backend.cursor.row, 2);
    EXPECT_EQ(backend.cursor.column, 8);
}

// A timed wait lasts as long as that many polls of a millisecond, and a key ends it at once.
TEST_F(ConsoleTest, ATimedWaitEndsAtAKeyOrWhenItsTimeIsUp) {
    using Step = ScriptedBackend::Step;
    // The first wait may take 5 polls but gets its key after 3. The following 10 idle polls are
    // used up by the waits of 4 and 6, so the count goes from 3 to 7 to 13.
    backend.script = {{Step::idle, pc::Key::none(), 3},
                      {Step::key, pc::Key::single('k'), 0},
                      {Step::idle, pc::Key::none(), 10}};
    console.print("panel");
    EXPECT_EQ(console.waitKeyFor(5), pc::Key::single('k'));
    EXPECT_EQ(backend.emptyPolls, 3);
    EXPECT_EQ(trimRight(backend.shown.rowText(1)), "panel");
    EXPECT_FALSE(console.waitKeyFor(4).present);
    EXPECT_EQ(backend.emptyPolls, 7);
    EXPECT_FALSE(console.waitKeyFor(6).present);
    EXPECT_EQ(backend.emptyPolls, 13);
    EXPECT_TRUE(backend.script.empty());
    // With the script used up, one more poll throws, which ends a test that waits too long instead
    // of letting it hang.
    EXPECT_THROW(console.waitKeyFor(1), pc::testing::ScriptEnded);
}

// The scan code is kept apart from the character code, so a menu can compare letters without being
// set off by cursor or function keys. An absent key matches nothing, not even the NUL character.
TEST(Key, ATwoCodeKeyNeverMatchesAMenuLetter) {
    struct Case {
        pc::Key key;
        char letter;
        bool matches;
    } const cases[] = {
        {pc::Key::extended(pc::keys::del), 'S', false}, // Del is 0 83, and 83 is "S"
        {pc::Key::extended(pc::keys::down), 'P', false},
        {pc::Key::extended(pc::keys::f10), 'D', false},
        {pc::Key::single('S'), 'S', true},
        {pc::Key::single('s'), 'S', false},
        {pc::Key::none(), '\0', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key.is(c.letter), c.matches) << int(c.key.scan);
    EXPECT_TRUE(pc::Key::extended(pc::keys::del).isScan(83));
    // The reverse holds too: the letter S has code 83 but is not the scan code 83.
    EXPECT_FALSE(pc::Key::single(83).isScan(83));
}

TEST(Cp437, EveryByteHasItsGlyph) {
    // Byte 0 shows as a blank, like 32, and 255 as a no-break space. The control codes have glyphs
    // of their own, such as ♪ for 13.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, " "},   {1, "☺"},   {7, "•"},   {13, "♪"},  {27, "←"},  {65, "A"},
        {127, "⌂"}, {177, "▒"}, {196, "─"}, {201, "╔"}, {205, "═"}, {255, "\u00a0"},
    };
    for (const auto& [byte, glyph] : cases)
        EXPECT_EQ(pc::glyphToUtf8(byte), glyph) << int(byte);
    using namespace pc::literals;
    EXPECT_EQ("╔═╗▒é"_cp, "\xc9\xcd\xbb\xb1\x82");
    // Going from byte to glyph and back must return the same byte. Byte 0 shares its blank with
    // 32, so the way back could not tell them apart; 0, 32 and 255 are left out.
    for (int b = 1; b < 256; ++b)
        if (b != 32 && b != 255) {
            EXPECT_EQ(pc::cp437ByteOf(pc::cp437Glyphs[b]), b);
        }
}

} // namespace
