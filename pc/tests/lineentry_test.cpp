/*
 * Feeds scripted keys to pc::enterText and pc::enterNumber and checks what they return against
 * what the screen shows. Each test queues its keys first, runs the entry inside
 * ScriptedMachine::run, then looks at rows, cursor or bells. The keys must therefore include a
 * return for every line the entry will ask for, refused ones too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/lineentry.h"
#include "pc/scripted.h"

namespace {

using pc::testing::ScriptedMachine;

// Counts rows whose whole trimmed text equals the given one; a row that merely contains it does
// not count.
int countRows(const ScriptedMachine& pc, const std::string& text) {
    int count = 0;
    for (int r = 1; r <= pc::screenRows; ++r)
        count += pc.trimmedRow(r) == text;
    return count;
}

// The leading blanks leave the result but stay on the screen, while the trailing blank is kept in
// both. Six columns of prompt and 14 typed characters put the cursor at column 21, still on row 1.
TEST(EnterText, RemovesLeadingBlanksAndPrintsNoLineEnd) {
    ScriptedMachine pc;
    pc.type("  Hello there \r");
    std::string typed;
    EXPECT_EQ(pc.run([&](pc::Machine& m) { typed = pc::enterText(m.console, "Name: "); }), 0);
    EXPECT_EQ(typed, "Hello there ");
    EXPECT_EQ(pc.trimmedRow(1), "Name:   Hello there");
    EXPECT_EQ(pc.console.row(), 1);
    EXPECT_EQ(pc.console.column(), 21);
}

TEST(EnterText, RefusesACommaOrADoubleQuoteWithRedoFromStart) {
    for (const char* refused : {"a,b", "say \"hi\"", ","}) {
        ScriptedMachine pc;
        pc.type(refused).type("\r").type("ok\r");
        std::string typed;
        pc.run([&](pc::Machine& m) { typed = pc::enterText(m.console, "Name: "); });
        EXPECT_EQ(typed, "ok") << refused;
        EXPECT_EQ(pc.rows(1, 4), (std::vector<std::string>{std::string("Name: ") + refused,
                                                           "Redo from start", "Name: ok", ""}))
            << refused;
    }
}

// The keys give "ab", then "abc", then nothing after three backspaces; the fourth finds an empty
// line and must not eat into the prompt.
TEST(EnterText, BackspaceEditsTheLineAndTheScreen) {
    ScriptedMachine pc;
    pc.type("abX").key(pc::keys::backspace).type("c");
    pc.key(pc::keys::backspace).key(pc::keys::backspace).key(pc::keys::backspace);
    pc.key(pc::keys::backspace).type("z\r");
    std::string typed;
    pc.run([&](pc::Machine& m) { typed = pc::enterText(m.console, "> "); });
    EXPECT_EQ(typed, "z");
    EXPECT_EQ(pc.trimmedRow(1), "> z");
}

TEST(EnterText, BackspaceReachesBackOverAWrappedRow) {
    ScriptedMachine pc;
    // The prompt fills 78 columns: a at 79, b at 80, c wraps to row 2.
    pc.type("abc").key(pc::keys::backspace).key(pc::keys::backspace).type("Z\r");
    std::string typed;
    pc.run([&](pc::Machine& m) { typed = pc::enterText(m.console, std::string(78, '-')); });
    // The two backspaces delete c on row 2 and b at column 80 of row 1, so Z lands where b stood
    // and row 2 is blank again.
    EXPECT_EQ(typed, "aZ");
    EXPECT_EQ(pc.trimmedRow(1), std::string(78, '-') + "aZ");
    EXPECT_EQ(pc.trimmedRow(2), "");
}

// Keys that are ignored must neither end the line nor leave a mark on the screen.
TEST(EnterText, IgnoresTwoCodeAndControlKeys) {
    ScriptedMachine pc;
    pc.type("a").scan(pc::keys::del).key(pc::keys::ctrlC).key(pc::keys::escape).type("b\r");
    std::string typed;
    pc.run([&](pc::Machine& m) { typed = pc::enterText(m.console, ""); });
    EXPECT_EQ(typed, "ab");
    EXPECT_EQ(pc.trimmedRow(1), "ab");
}

TEST(EnterText, CapsTheLineAndBeepsAtEveryFurtherKey) {
    ScriptedMachine pc;
    pc.type(std::string(300, 'x')).type("\r");
    std::string typed;
    pc.run([&](pc::Machine& m) { typed = pc::enterText(m.console, ""); });
    EXPECT_EQ(typed, std::string(pc::longestTypedLine, 'x'));
    // Of 300 keys the first 255 are taken and the other 45 ring once each; the return still ends
    // the full line.
    EXPECT_EQ(pc.backend.bells, 300 - 255);
}

TEST(EnterText, RefusesWhatRow25CannotShow) {
    ScriptedMachine pc;
    pc.type("abcde\r");
    std::string typed;
    pc.run([&](pc::Machine& m) {
        m.console.locate(25, 78);
        typed = pc::enterText(m.console, "");
    });
    // From column 78 the letters a, b and c fill the row up to column 80; d and e each ring the
    // bell.
    EXPECT_EQ(typed, "abc");
    EXPECT_EQ(pc.backend.bells, 2);
    // A scroll would have moved the text of row 25 up to here.
    EXPECT_EQ(pc.trimmedRow(24), "");
}

TEST(EnterNumber, TakesTheTypedGrammarOnly) {
    // An empty line counts as 0 without a refusal. 1E39 is refused because it exceeds the range of
    // a float, and "1,5" because of its comma; the empty line after it then gives 0.
    struct Case {
        const char* typed; // lines, each ended by <RET>
        float value;
        int refusals;
    } const cases[] = {
        {"\r", 0, 0},        {"-5\r", -5, 0},          {" 12 \r", 12, 0},
        {"1.5E2\r", 150, 0}, {"12x\r5\r", 5, 1},       {"1E39\r7\r", 7, 1},
        {"1,5\r\r", 0, 1},   {"inf\r0x10\r2\r", 2, 2}, {"1 2\r3\r", 3, 1},
    };
    for (const auto& c : cases) {
        ScriptedMachine pc;
        pc.type(c.typed);
        // Starts at a value no case expects, so an entry that returns nothing cannot pass for the
        // 0 of an empty line.
        float value = -1;
        ASSERT_EQ(pc.run([&](pc::Machine& m) { value = pc::enterNumber(m.console, "N="); }), 0)
            << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
        EXPECT_EQ(countRows(pc, "Redo from start"), c.refusals) << c.typed;
        // Each refusal shows the prompt again on the row after its message.
        EXPECT_EQ(pc.console.row(), 1 + 2 * c.refusals) << c.typed;
    }
}

} // namespace
