// The key decoder of the terminal backend, fed anything a terminal could send: bytes (UTF-8 or
// not), characters of any code point, key codes of the terminal library, and pauses in the
// input.
#include "fuzz/targets.h"
#include "pc/terminal/key_decoder.h"

namespace fuzz {

int keyDecoder(const std::uint8_t* data, std::size_t size) {
    using pc::terminal::TerminalInput;
    pc::terminal::KeyDecoder decoder;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint8_t byte = data[i];
        if (byte == 0xfe) {
            decoder.inputPaused();
        } else if (byte == 0xfd && i + 1 < size) {
            decoder.feed(TerminalInput::byte(data[++i]));
        } else if (byte == 0xff && i + 1 < size) {
            decoder.feed(TerminalInput::functionKey(0400 + data[++i] * 2));
        } else if (byte >= 0xc0 && i + 1 < size) {
            decoder.feed(
                TerminalInput::character(static_cast<char32_t>((byte & 0x3f) << 8 | data[++i])));
        } else {
            decoder.feed(TerminalInput::character(byte));
        }
        while (decoder.nextKey()) {
        }
    }
    decoder.inputPaused();
    while (decoder.nextKey()) {
    }
    return 0;
}

} // namespace fuzz
