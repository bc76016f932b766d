#include "pc/terminal/key_decoder.h"

#include <curses.h>

#include "pc/cp437.h"

namespace pc::terminal {

namespace {

constexpr char32_t escape = 27;
// A longer parameter run is no key of any terminal: the whole sequence is dropped.
constexpr std::size_t maxParameterBytes = 16;

// The length of the UTF-8 character a byte begins: 0 for a byte that begins none (a
// continuation byte, or a lead byte of an overlong or out-of-range form).
std::size_t utf8LengthOf(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether the byte may follow those of an unfinished character: a continuation byte, in the
// narrower range after the leads that would otherwise give overlong forms, surrogates or code
// points beyond U+10FFFF.
bool continuesCharacter(const std::string& begun, std::uint8_t byte) {
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (begun.size() == 1) {
        switch (static_cast<std::uint8_t>(begun[0])) {
        case 0xE0:
            low = 0xA0;
            break;
        case 0xED:
            high = 0x9F;
            break;
        case 0xF0:
            low = 0x90;
            break;
        case 0xF4:
            high = 0x8F;
            break;
        default:
            break;
        }
    }
    return byte >= low && byte <= high;
}

char32_t decodeUtf8(const std::string& bytes) {
    auto lead = static_cast<std::uint8_t>(bytes[0]);
    char32_t c = lead & (0x7F >> bytes.size());
    for (std::size_t i = 1; i < bytes.size(); ++i)
        c = (c << 6) | (static_cast<std::uint8_t>(bytes[i]) & 0x3F);
    return c;
}

bool isParameterOrIntermediate(std::int32_t c) {
    return c >= 0x20 && c <= 0x3F;
}
bool isFinal(std::int32_t c) {
    return c >= 0x40 && c <= 0x7E;
}

std::optional<Key> keyOfFunctionNumber(int number) {
    if (number < 1 || number > 10) return std::nullopt;
    return Key::extended(static_cast<std::uint8_t>(keys::f1 + number - 1));
}

// The key of a cursor-key final (A-D, H, F) or of P-S (F1-F4), shared by both sequence forms.
std::optional<Key> keyOfLetterFinal(char final) {
    switch (final) {
    case 'A':
        return Key::extended(keys::up);
    case 'B':
        return Key::extended(keys::down);
    case 'C':
        return Key::extended(keys::right);
    case 'D':
        return Key::extended(keys::left);
    case 'H':
        return Key::extended(keys::home);
    case 'F':
        return Key::extended(keys::end);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        return keyOfFunctionNumber(final - 'P' + 1);
    default:
        return std::nullopt;
    }
}

// The key of "ESC [ n ~".
std::optional<Key> keyOfTildeNumber(int number) {
    switch (number) {
    case 1:
    case 7:
        return Key::extended(keys::home);
    case 2:
        return Key::extended(keys::insert);
    case 3:
        return Key::extended(keys::del);
    case 4:
    case 8:
        return Key::extended(keys::end);
    case 5:
        return Key::extended(keys::pageUp);
    case 6:
        return Key::extended(keys::pageDown);
    default:
        break;
    }
    if (number >= 11 && number <= 15) return keyOfFunctionNumber(number - 10);
    if (number >= 17 && number <= 21) return keyOfFunctionNumber(number - 11);
    return std::nullopt;
}

// Splits "n" or "n;m" into its numbers; false for anything else (private markers, more
// fields). An empty first field counts as 1, as terminals mean it.
bool parseParameters(const std::string& text, int& first, int& modifier) {
    first = 1;
    modifier = 1;
    int* field = &first;
    bool seenDigit = false;
    int value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // No key has a number of more than two digits: a longer one stays a number that
            // names no key, and never overflows.
            if (value < 1000) value = value * 10 + (c - '0');
            seenDigit = true;
        } else if (c == ';' && field == &first) {
            if (seenDigit) first = value;
            field = &modifier;
            value = 0;
            seenDigit = false;
        } else {
            return false;
        }
    }
    if (seenDigit) *field = value;
    return true;
}

} // namespace

std::optional<Key> keyOfCharacter(char32_t c) {
    if (c == 127) return Key::single(keys::backspace);
    if (c >= 1 && c <= 26) return Key::single(static_cast<std::uint8_t>(c));
    if (c == escape) return Key::single(keys::escape);
    if (c >= 32 && c <= 126) return Key::single(static_cast<std::uint8_t>(c));
    if (c >= 128) {
        // Only the code page's upper half: its picture glyphs below 128 share their codes with
        // the control keys, and typing one must not act as a control key.
        int byte = cp437ByteOf(c);
        if (byte >= 128) return Key::single(static_cast<std::uint8_t>(byte));
    }
    return std::nullopt;
}

std::optional<Key> keyOfFunctionKey(int code) {
    switch (code) {
    case KEY_UP:
        return Key::extended(keys::up);
    case KEY_DOWN:
        return Key::extended(keys::down);
    case KEY_LEFT:
        return Key::extended(keys::left);
    case KEY_RIGHT:
        return Key::extended(keys::right);
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:
        return Key::extended(keys::home);
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
        return Key::extended(keys::end);
    case KEY_PPAGE:
    case KEY_A3:
        return Key::extended(keys::pageUp);
    case KEY_NPAGE:
    case KEY_C3:
        return Key::extended(keys::pageDown);
    case KEY_IC:
        return Key::extended(keys::insert);
    case KEY_DC:
        return Key::extended(keys::del);
    case KEY_BACKSPACE:
        return Key::single(keys::backspace);
    case KEY_ENTER:
        return Key::single(keys::enter);
    default:
        break;
    }
    if (code >= KEY_F(1) && code <= KEY_F(10)) return keyOfFunctionNumber(code - KEY_F0);
    return std::nullopt;
}

void KeyDecoder::emit(std::optional<Key> key) {
    if (key) ready_.push_back(*key);
}

void KeyDecoder::feedGround(TerminalInput input) {
    if (input.kind == TerminalInput::Kind::functionKey) {
        emit(keyOfFunctionKey(input.value));
    } else if (input.value == static_cast<std::int32_t>(escape)) {
        state_ = State::escape;
    } else if (input.value >= 0) {
        emit(keyOfCharacter(static_cast<char32_t>(input.value)));
    }
}

void KeyDecoder::feed(TerminalInput input) {
    if (input.kind == TerminalInput::Kind::byte) {
        feedByte(static_cast<std::uint8_t>(input.value));
        return;
    }
    takeUnfinishedCharacterBytes();
    feedCharacterOrKey(input);
}

void KeyDecoder::feedByte(std::uint8_t byte) {
    if (!utf8Bytes_.empty()) {
        if (continuesCharacter(utf8Bytes_, byte)) {
            utf8Bytes_ += static_cast<char>(byte);
            if (utf8Bytes_.size() == utf8LengthOf(static_cast<std::uint8_t>(utf8Bytes_[0]))) {
                char32_t c = decodeUtf8(utf8Bytes_);
                utf8Bytes_.clear();
                feedCharacterOrKey(TerminalInput::character(c));
            }
            return;
        }
        takeUnfinishedCharacterBytes();
    }
    if (utf8LengthOf(byte) > 1) {
        utf8Bytes_ = static_cast<char>(byte);
        return;
    }
    // ASCII, or a byte that begins no character: the code point of the same number.
    feedCharacterOrKey(TerminalInput::character(byte));
}

// The bytes of a character that was not completed each stand for themselves.
void KeyDecoder::takeUnfinishedCharacterBytes() {
    std::string bytes;
    bytes.swap(utf8Bytes_);
    for (char byte : bytes)
        feedCharacterOrKey(TerminalInput::character(static_cast<std::uint8_t>(byte)));
}

void KeyDecoder::feedCharacterOrKey(TerminalInput input) {
    const bool isCharacter = input.kind == TerminalInput::Kind::character;
    const std::int32_t c = input.value;
    switch (state_) {
    case State::ground:
        feedGround(input);
        return;
    case State::escape:
        if (isCharacter && c == '[') {
            state_ = State::csi;
            parameters_.clear();
            overlong_ = false;
        } else if (isCharacter && c == 'O') {
            state_ = State::ss3;
            parameters_.clear();
        } else if (isCharacter && c == static_cast<std::int32_t>(escape)) {
            // The first Esc stands alone; the second may start a sequence.
            ready_.push_back(Key::single(keys::escape));
        } else {
            // Esc together with another key is how terminals send Alt combinations: no PC key.
            state_ = State::ground;
        }
        return;
    case State::csi:
        if (isCharacter && c == '[' && parameters_.empty()) {
            state_ = State::consoleFunction;
        } else if (isCharacter && isParameterOrIntermediate(c)) {
            if (parameters_.size() < maxParameterBytes)
                parameters_ += static_cast<char>(c);
            else
                overlong_ = true;
        } else if (isCharacter && isFinal(c)) {
            state_ = State::ground;
            if (!overlong_) finishCsi(static_cast<char>(c));
        } else {
            // Not part of any sequence: the sequence is dropped and the input taken afresh.
            state_ = State::ground;
            feedGround(input);
        }
        return;
    case State::consoleFunction:
        state_ = State::ground;
        if (isCharacter && c >= 'A' && c <= 'E')
            emit(keyOfFunctionNumber(c - 'A' + 1));
        else if (!(isCharacter && isFinal(c)))
            feedGround(input);
        return;
    case State::ss3:
        if (isCharacter && c >= '0' && c <= '9') {
            if (parameters_.size() < maxParameterBytes) parameters_ += static_cast<char>(c);
        } else if (isCharacter && isFinal(c)) {
            state_ = State::ground;
            if (parameters_.empty()) finishSs3(static_cast<char>(c));
        } else {
            state_ = State::ground;
            feedGround(input);
        }
        return;
    }
}

void KeyDecoder::finishCsi(char final) {
    int first = 1;
    int modifier = 1;
    // Keys held with Shift, Ctrl or Alt carry a modifier other than 1: no PC key.
    if (!parseParameters(parameters_, first, modifier) || modifier != 1) return;
    if (final == '~')
        emit(keyOfTildeNumber(first));
    else if (first == 1)
        emit(keyOfLetterFinal(final));
}

void KeyDecoder::finishSs3(char final) {
    if (final == 'M') {
        ready_.push_back(Key::single(keys::enter));
        return;
    }
    // The numeric keypad in application mode sends ESC O p ... ESC O y for 0-9.
    static constexpr char keypadFinals[] = "pqrstuvwxyjkmno";
    static constexpr char keypadCharacters[] = "0123456789*+-./";
    for (int i = 0; keypadFinals[i] != '\0'; ++i)
        if (keypadFinals[i] == final) {
            ready_.push_back(Key::single(static_cast<std::uint8_t>(keypadCharacters[i])));
            return;
        }
    emit(keyOfLetterFinal(final));
}

void KeyDecoder::inputPaused() {
    takeUnfinishedCharacterBytes();
    if (state_ == State::escape) ready_.push_back(Key::single(keys::escape));
    state_ = State::ground;
    parameters_.clear();
}

std::optional<Key> KeyDecoder::nextKey() {
    if (ready_.empty()) return std::nullopt;
    Key key = ready_.front();
    ready_.pop_front();
    return key;
}

} // namespace pc::terminal
