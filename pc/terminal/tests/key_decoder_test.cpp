/*
 * Feeds characters, raw bytes and curses key codes to a KeyDecoder and compares the keys that come
 * out with PC key codes. Input goes in through feed, finished keys are drained with nextKey, and
 * inputPaused tells the decoder that nothing more follows for now, which settles whatever it still
 * holds. The first tests check the two mapping functions alone; the later ones check escape
 * sequences, UTF-8 with its fallback to Latin-1, and the state reported between inputs. A random
 * run at the end checks that no mixture of inputs yields a key a PC could not give.
 */
#include "pc/terminal/key_decoder.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace pc::terminal {
namespace {

// Drains the decoder after each character, so one input may give several keys or none, and once
// more after the pause, since a lone Esc comes out only then.
std::vector<Key> decodeCharacters(std::u32string_view input) {
    KeyDecoder decoder;
    std::vector<Key> keys;
    for (char32_t c : input) {
        decoder.feed(TerminalInput::character(c));
        while (auto key = decoder.nextKey())
            keys.push_back(*key);
    }
    decoder.inputPaused();
    while (auto key = decoder.nextKey())
        keys.push_back(*key);
    return keys;
}

// The keys the bytes give as they arrive, without a pause in the input after them.
std::vector<Key> decodeBytesAtOnce(std::string_view input) {
    KeyDecoder decoder;
    std::vector<Key> keys;
    for (char byte : input) {
        // Where char is signed, 0xe9 would be a negative number; the cast turns it back into 233.
        decoder.feed(TerminalInput::byte(static_cast<std::uint8_t>(byte)));
        while (auto key = decoder.nextKey())
            keys.push_back(*key);
    }
    // No inputPaused here: bytes the decoder still holds are missing from the result. That is why
    // a case with an unfinished character goes on with Enter or a letter, which must release it.
    return keys;
}

// A key of one code, such as 13 for Enter.
Key one(std::uint8_t code) {
    return Key::single(code);
}
// A key of two codes, 0 and then the scan code, such as 72 for Up.
Key two(std::uint8_t scan) {
    return Key::extended(scan);
}

TEST(KeyOfCharacter, MapsCharactersToPcCodes) {
    struct Case {
        char32_t input;
        std::optional<Key> expected;
    };
    // Accented letters and line characters turn into their code page 437 bytes, so é gives 130.
    // Delete (127) is taken for Backspace (8). The signs ☺ and ⌂ have a glyph in the code page, at
    // 1 and 127, yet give no key, as those codes belong to control keys.
    const Case cases[] = {
        {U'a', one('a')},      {U' ', one(' ')},     {U'~', one('~')},     {U'S', one('S')},
        {13, one(13)},         {10, one(10)},        {8, one(8)},          {127, one(8)},
        {9, one(9)},           {3, one(3)},          {19, one(19)},        {17, one(17)},
        {23, one(23)},         {26, one(26)},        {1, one(1)},          {U'é', one(130)},
        {U'ü', one(129)},      {U'ñ', one(164)},     {U'Ç', one(128)},     {U'▒', one(177)},
        {U'─', one(196)},      {0x00A0, one(255)},   {0, std::nullopt},    {28, std::nullopt},
        {31, std::nullopt},    {0x85, std::nullopt}, {U'☺', std::nullopt}, {U'⌂', std::nullopt},
        {U'中', std::nullopt}, {U'€', std::nullopt},
    };
    // The plus turns the character into a plain number, which the stream then prints in hex.
    for (const Case& c : cases)
        EXPECT_EQ(keyOfCharacter(c.input), c.expected) << "U+" << std::hex << +c.input;
}

TEST(KeyOfFunctionKey, MapsTerminalKeysToTwoCodeKeys) {
    struct Case {
        int code;
        std::optional<Key> expected;
    };
    // F1 to F10 run from 59 to 68, so F5 is 59 + 4 = 63; F0 and F11 fall outside and give nothing.
    // The keypad corners A1 and C3 count as Home and PgDn, while the centre B2 has no key.
    // Backspace and Enter are the two here that give a one-code key.
    const Case cases[] = {
        {KEY_UP, two(72)},        {KEY_DOWN, two(80)},      {KEY_LEFT, two(75)},
        {KEY_RIGHT, two(77)},     {KEY_PPAGE, two(73)},     {KEY_NPAGE, two(81)},
        {KEY_HOME, two(71)},      {KEY_END, two(79)},       {KEY_IC, two(82)},
        {KEY_DC, two(83)},        {KEY_F(1), two(59)},      {KEY_F(5), two(63)},
        {KEY_F(10), two(68)},     {KEY_A1, two(71)},        {KEY_C3, two(81)},
        {KEY_BACKSPACE, one(8)},  {KEY_ENTER, one(13)},     {KEY_F(11), std::nullopt},
        {KEY_F(0), std::nullopt}, {KEY_BTAB, std::nullopt}, {KEY_MOUSE, std::nullopt},
        {KEY_B2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyOfFunctionKey(c.code), c.expected) << c.code;
}

TEST(KeyDecoder, DecodesEscapeSequencesAsOneKey) {
    struct Case {
        std::u32string input;
        std::vector<Key> expected;
    };
    // Terminals send the same key in different forms, so Home appears as ESC [H, ESC OH and ESC
    // [1~. The numbers of the function keys have a gap at 16: ESC [15~ is F5 (63) and ESC [17~ is
    // F6 (64). ESC Op to ESC Oy are the digits of the keypad. The last two cases check that a
    // finished sequence leaves nothing behind that would spoil the next key.
    const Case cases[] = {
        {U"\x1b[A", {two(72)}},
        {U"\x1b[B", {two(80)}},
        {U"\x1b[C", {two(77)}},
        {U"\x1b[D", {two(75)}},
        {U"\x1bOA", {two(72)}},
        {U"\x1b[H", {two(71)}},
        {U"\x1b[F", {two(79)}},
        {U"\x1bOH", {two(71)}},
        {U"\x1b[1~", {two(71)}},
        {U"\x1b[2~", {two(82)}},
        {U"\x1b[3~", {two(83)}},
        {U"\x1b[4~", {two(79)}},
        {U"\x1b[5~", {two(73)}},
        {U"\x1b[6~", {two(81)}},
        {U"\x1bOP", {two(59)}},
        {U"\x1bOS", {two(62)}},
        {U"\x1b[11~", {two(59)}},
        {U"\x1b[15~", {two(63)}},
        {U"\x1b[17~", {two(64)}},
        {U"\x1b[21~", {two(68)}},
        {U"\x1b[[A", {two(59)}},
        {U"\x1b[[E", {two(63)}},
        {U"\x1bOM", {one(13)}},
        {U"\x1bOp", {one('0')}},
        {U"\x1bOy", {one('9')}},
        {U"\x1b[A\x1b[B", {two(72), two(80)}},
        {U"\x1b[3~x", {two(83), one('x')}},
    };
    for (const Case& c : cases) {
        // Leaves out the leading Esc, which the message spells out. Narrowing to char loses
        // nothing, because the sequences are plain ASCII.
        std::string shown(c.input.begin() + 1, c.input.end());
        EXPECT_EQ(decodeCharacters(c.input), c.expected) << "ESC " << shown;
    }
}

TEST(KeyDecoder, IgnoresSequencesThatAreNoPcKey) {
    // Each sequence must be swallowed whole. If the decoder gave up halfway, the rest would arrive
    // as typed keys, such as the A of Ctrl-Up or the digits of a mouse report.
    const std::u32string inputs[] = {
        U"\x1b[1;5A",    // Ctrl-Up
        U"\x1b[3;2~",    // Shift-Del
        U"\x1b[23~",     // F11
        U"\x1b[200~",    // start of a paste
        U"\x1b[?1;2c",   // a terminal's answer to a query
        U"\x1b[<0;1;1M", // a mouse report
        U"\x1b[Z",       // Shift-Tab
        U"\x1bO5A",      // Ctrl-Up on some terminals
        U"\x1bx",        // Alt-x
        U"\x1b[12345678901234567890123456789~",
        U"\x1b[666666666660~", // a number past the range of an int
        U"\x1b[1;4294967301A", // a modifier that would wrap round to 5
    };
    for (const auto& input : inputs) {
        std::string shown(input.begin() + 1, input.end());
        EXPECT_TRUE(decodeCharacters(input).empty()) << "ESC " << shown;
    }
}

TEST(KeyDecoder, EscapeAloneIsTheEscKey) {
    EXPECT_EQ(decodeCharacters(U"\x1b"), std::vector<Key>{one(27)});
    // The second Esc cannot continue the first, so the first comes out as a key and the second
    // starts afresh: here it waits for the pause, and in the next case it begins the sequence for
    // Up.
    EXPECT_EQ(decodeCharacters(U"\x1b\x1b"), (std::vector<Key>{one(27), one(27)}));
    EXPECT_EQ(decodeCharacters(U"\x1b\x1b[A"), (std::vector<Key>{one(27), two(72)}));
}

TEST(KeyDecoder, ReportsWhileASequenceIsUnfinished) {
    KeyDecoder decoder;
    // After the Esc alone both questions are answered with yes. The bracket then makes it a
    // sequence, so more is still expected but afterEscape turns false. No key may appear in either
    // state.
    decoder.feed(TerminalInput::character(27));
    EXPECT_TRUE(decoder.expectsMore());
    EXPECT_TRUE(decoder.afterEscape());
    EXPECT_FALSE(decoder.nextKey());
    decoder.feed(TerminalInput::character('['));
    EXPECT_TRUE(decoder.expectsMore());
    EXPECT_FALSE(decoder.afterEscape());
    decoder.inputPaused(); // an unfinished sequence is dropped, not taken for keys
    EXPECT_FALSE(decoder.expectsMore());
    EXPECT_FALSE(decoder.nextKey());
}

// A control code cannot be part of a sequence. The unfinished start is dropped and the control key
// is delivered, so Ctrl-C still works after a sequence that was cut off.
TEST(KeyDecoder, AControlKeyInsideABrokenSequenceStillArrives) {
    EXPECT_EQ(decodeCharacters(U"\x1b[1\x03"), std::vector<Key>{one(3)});
    EXPECT_EQ(decodeCharacters(U"\x1bO\x1a"), std::vector<Key>{one(26)});
}

TEST(KeyDecoder, FunctionKeysOfTheTerminalLibraryPassStraightThrough) {
    KeyDecoder decoder;
    decoder.feed(TerminalInput::functionKey(KEY_DC));
    EXPECT_EQ(decoder.nextKey(), two(83));
    // Esc together with a recognised key is an Alt combination.
    decoder.feed(TerminalInput::character(27));
    // Both are swallowed: neither the Esc (27) nor Up (72) may come out, even after the pause.
    decoder.feed(TerminalInput::functionKey(KEY_UP));
    decoder.inputPaused();
    EXPECT_FALSE(decoder.nextKey());
}

// A byte that cannot belong to a valid UTF-8 character is read as Latin-1, and this happens as
// soon as the next byte shows it, without waiting for a pause.
TEST(KeyDecoder, ReadsUtf8AndTakesAByteThatBeginsNoCharacterAsAKeyAtOnce) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Key> expected;
    };
    // 0xe9 could open a character of three bytes, but Enter cannot continue it, so é (130) and 13
    // come out. After a failed start the bytes are taken one by one: in 0xe2 0x96 Enter, the first
    // is â (131), the second is a C1 control and dropped, and 13 follows. Latin-1 letters the code
    // page lacks, such as 0xc3 before the Esc, give no key. Some strings are written in two parts
    // because a following a or b would be read as part of the hex escape.
    const Case cases[] = {
        {"é in UTF-8", "\xc3\xa9", {one(130)}},
        {"▒ in UTF-8, three bytes", "\xe2\x96\x92x", {one(177), one('x')}},
        {"a four-byte character the code page lacks", "\xf0\x9f\x98\x80x", {one('x')}},
        {"Latin-1 é, then Enter", "\xe9\r", {one(130), one(13)}},
        {"Latin-1 é, then a letter",
         "\xe9"
         "a",
         {one(130), one('a')}},
        {"Latin-1 ü, then Up", "\xfc\x1b[A", {one(129), two(72)}},
        {"Latin-1 é twice", "\xe9\xe9\r", {one(130), one(130), one(13)}},
        {"UTF-8 é, then Latin-1 é", "\xc3\xa9\xe9\r", {one(130), one(130), one(13)}},
        {"a lone continuation byte: ½ in Latin-1", "\xbd\r", {one(171), one(13)}},
        {"a C1 control byte is dropped", "\x85\r", {one(13)}},
        {"an overlong form", "\xc0\xaf\r", {one(13)}},
        {"a surrogate: í and a no-break space", "\xed\xa0\x80\r", {one(161), one(255), one(13)}},
        {"beyond U+10FFFF: ô in Latin-1", "\xf4\x90\x80\x80\r", {one(147), one(13)}},
        {"a lead byte that never leads",
         "\xf5"
         "b",
         {one('b')}},
        {"a character cut short by Enter", "\xe2\x96\r", {one(131), one(13)}},
        {"a character cut short by Esc", "\xc3\x1b[B", {two(80)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeBytesAtOnce(c.bytes), c.expected) << c.what;
}

TEST(KeyDecoder, AnUnfinishedCharacterWaitsOnlyForThePause) {
    KeyDecoder decoder;
    // This byte also opens a character of three bytes, so it has to be held. It is not an Esc,
    // hence afterEscape stays false; the pause settles it as á (160).
    decoder.feed(TerminalInput::byte(0xe1)); // 8-bit Alt-a, or á in Latin-1
    EXPECT_TRUE(decoder.expectsMore());
    EXPECT_FALSE(decoder.afterEscape());
    EXPECT_FALSE(decoder.nextKey());
    decoder.inputPaused();
    EXPECT_EQ(decoder.nextKey(), one(160));
    EXPECT_FALSE(decoder.expectsMore());
    // A key of the terminal library ends the character too.
    decoder.feed(TerminalInput::byte(0xe9));
    // The held é must come out before Del, in the order of typing.
    decoder.feed(TerminalInput::functionKey(KEY_DC));
    EXPECT_EQ(decoder.nextKey(), one(130));
    EXPECT_EQ(decoder.nextKey(), two(83));
    EXPECT_FALSE(decoder.expectsMore());
}

// Tells whether a PC keyboard, as these tests see it, can give the key. Of the two-code keys it
// admits F1 to F10 and the cursor and editing keys, with gaps at 74, 76 and 78. Of the one-code
// keys it refuses 0, 28 to 31 and 127, the same codes that keyOfCharacter gives nothing for or
// replaces.
bool isPcKey(const Key& key) {
    if (!key.present) return false;
    if (key.isExtended()) {
        const int scan = key.scan;
        return (scan >= 59 && scan <= 68) || scan == 71 || scan == 72 || scan == 73 || scan == 75 ||
               scan == 77 || scan == 79 || scan == 80 || scan == 81 || scan == 82 || scan == 83;
    }
    const int code = key.code;
    return (code >= 1 && code <= 27) || (code >= 32 && code <= 126) || code >= 128;
}

TEST(KeyDecoder, RandomInputOnlyEverGivesPcKeys) {
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(20261222);
    // Characters that open, continue or end sequences, with some that have no PC key. Plain random
    // numbers would seldom put them together into a sequence.
    const char32_t interesting[] = {27,  '[', 'O', '~', ';',    '1',  '3',     'A',
                                    'P', 0,   3,   127, 0x263A, 0xE9, 0x10FFFF};
    for (int round = 0; round < 2000; ++round) {
        KeyDecoder decoder;
        int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i) {
            // One input in five is a function key; the rest are shared evenly between raw bytes,
            // the characters above and numbers below 300. Function key codes run from 0 to 599 and
            // so include numbers that are no curses key.
            if (random() % 5 == 0)
                decoder.feed(TerminalInput::functionKey(static_cast<int>(random() % 600)));
            else if (random() % 3 == 0)
                decoder.feed(TerminalInput::byte(static_cast<std::uint8_t>(random() % 256)));
            else if (random() % 2 == 0)
                decoder.feed(
                    TerminalInput::character(interesting[random() % std::size(interesting)]));
            else
                decoder.feed(TerminalInput::character(static_cast<char32_t>(random() % 300)));
            // Pauses also fall in the middle of sequences and characters, so the decoder must be
            // able to go on from a clean state.
            if (random() % 4 == 0) decoder.inputPaused();
        }
        // Whatever came before, a pause must leave nothing unfinished. The keys are drained only
        // after it, so the decoder has to keep those of the whole round until then.
        decoder.inputPaused();
        EXPECT_FALSE(decoder.expectsMore());
        while (auto key = decoder.nextKey())
            ASSERT_TRUE(isPcKey(*key)) << +key->code << ' ' << +key->scan;
    }
}

} // namespace
} // namespace pc::terminal
