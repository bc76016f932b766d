#include "pc/lineentry.h"

#include <optional>

#include "pc/blanks.h"
#include "pc/numbers.h"

namespace pc {

namespace {

void redoFromStart(Console& console) {
    console.lineEnd();
    console.print("Redo from start");
    console.lineEnd();
}

// Blanks the echo of the last typed character. When the line wrapped, the cursor stands at
// column 1 and that character is at column 80 of the row above.
void eraseLastEcho(Console& console) {
    if (console.column() == 1 && console.row() > 1) {
        int row = console.row() - 1;
        console.locate(row, screenColumns);
        console.print(" ");
        console.locate(row, screenColumns);
        return;
    }
    console.cursorLeft();
    console.print(" ");
    console.cursorLeft();
}

} // namespace

std::string typeLine(Console& console, std::size_t maxLength) {
    std::string line;
    for (;;) {
        Key key = console.waitAnyKey();
        if (!key.present || key.isExtended()) continue;
        if (key.code == keys::enter) return line;
        if (key.code == keys::backspace) {
            if (!line.empty()) {
                line.pop_back();
                eraseLastEcho(console);
            }
            continue;
        }
        bool printable = (key.code >= 32 && key.code < 127) || key.code >= 128;
        if (!printable) continue;
        // A character whose echo would be lost past column 80 of a row outside the text
        // window is refused like one past the longest line.
        if (line.size() >= maxLength || !console.showsNextByte()) {
            console.beep();
            continue;
        }
        line += static_cast<char>(key.code);
        console.print(std::string_view(&line.back(), 1));
    }
}

std::string enterText(Console& console, std::string_view prompt) {
    for (;;) {
        console.print(prompt);
        std::string line = typeLine(console);
        if (line.find_first_of(",\"") != std::string::npos) {
            redoFromStart(console);
            continue;
        }
        return std::string(withoutLeadingBlanks(line));
    }
}

float enterNumber(Console& console, std::string_view prompt) {
    for (;;) {
        console.print(prompt);
        std::string line = typeLine(console);
        std::string_view text = withoutBlanksAround(line);
        if (text.empty()) return 0.0f;
        if (auto value = parseNumber(text)) return *value;
        redoFromStart(console);
    }
}

} // namespace pc
