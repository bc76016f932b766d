// Turns what the terminal sends into PC keys. The terminal library hands over either a key it
// recognised from the terminal description (a function key code) or a character; escape
// sequences the description does not know arrive as their characters and are decoded here, so
// that the common forms of cursor, editing and function keys work on any terminal.
//
// Bytes from the terminal are read as UTF-8. A byte that begins no valid UTF-8 character (a
// terminal sending Latin-1, or setting the high bit for Alt) is taken at once as the Latin-1
// character of that code, so it gives its code page 437 key where the code page has one; it
// never holds back the keys after it.
//
// The decoder holds no timer: the caller waits briefly for the rest of an escape sequence or
// of a character while expectsMore() is true, and calls inputPaused() when nothing more came.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "pc/key.h"

namespace pc::terminal {

struct TerminalInput {
    enum class Kind : std::uint8_t { character, byte, functionKey };
    Kind kind = Kind::character;
    std::int32_t value = 0; // a Unicode code point, a byte, or a terminal library key code

    static constexpr TerminalInput character(char32_t c) {
        return {Kind::character, static_cast<std::int32_t>(c)};
    }
    static constexpr TerminalInput byte(std::uint8_t b) { return {Kind::byte, b}; }
    static constexpr TerminalInput functionKey(int code) { return {Kind::functionKey, code}; }
};

// The key of one character outside an escape sequence, or nothing when it is no PC key.
std::optional<Key> keyOfCharacter(char32_t c);
// The key of a terminal library key code, or nothing when it is no PC key.
std::optional<Key> keyOfFunctionKey(int code);

class KeyDecoder {
  public:
    void feed(TerminalInput input);
    // Nothing more arrived within the escape wait: a lone Esc is the Esc key, an unfinished
    // sequence is dropped, the bytes of an unfinished character are taken one by one.
    void inputPaused();
    // An Esc, an unfinished escape sequence or an unfinished character waits for more input.
    bool expectsMore() const { return state_ != State::ground || !utf8Bytes_.empty(); }
    // True right after a lone Esc, before anything follows it.
    bool afterEscape() const { return state_ == State::escape; }
    std::optional<Key> nextKey();

  private:
    enum class State : std::uint8_t { ground, escape, csi, consoleFunction, ss3 };

    void feedByte(std::uint8_t byte);
    void takeUnfinishedCharacterBytes();
    void feedCharacterOrKey(TerminalInput input);
    void feedGround(TerminalInput input);
    void finishCsi(char final);
    void finishSs3(char final);
    void emit(std::optional<Key> key);

    State state_ = State::ground;
    std::string parameters_; // parameter and intermediate bytes of the sequence so far
    bool overlong_ = false;
    std::string utf8Bytes_; // the bytes of a character begun and not yet complete
    std::deque<Key> ready_;
};

} // namespace pc::terminal
