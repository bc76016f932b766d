// Turns what the terminal sends into PC keys. The terminal library hands over either a key it
// recognised from the terminal description (a function key code) or a character; escape
// sequences the description does not know arrive as their characters and are decoded here, so
// that the common forms of cursor, editing and function keys work on any terminal.
//
// The decoder holds no timer: the caller waits briefly for the rest of an escape sequence while
// expectsMore() is true, and calls inputPaused() when nothing more came.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "pc/key.h"

namespace pc::terminal {

struct TerminalInput {
    enum class Kind : std::uint8_t { character, functionKey };
    Kind kind = Kind::character;
    std::int32_t value = 0; // a Unicode code point, or a terminal library key code

    static constexpr TerminalInput character(char32_t c) {
        return {Kind::character, static_cast<std::int32_t>(c)};
    }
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
    // sequence is dropped.
    void inputPaused();
    // An Esc or an unfinished escape sequence waits for more input.
    bool expectsMore() const { return state_ != State::ground; }
    // True right after a lone Esc, before anything follows it.
    bool afterEscape() const { return state_ == State::escape; }
    std::optional<Key> nextKey();

  private:
    enum class State : std::uint8_t { ground, escape, csi, consoleFunction, ss3 };

    void feedGround(TerminalInput input);
    void finishCsi(char final);
    void finishSs3(char final);
    void emit(std::optional<Key> key);

    State state_ = State::ground;
    std::string parameters_; // parameter and intermediate bytes of the sequence so far
    bool overlong_ = false;
    std::deque<Key> ready_;
};

} // namespace pc::terminal
