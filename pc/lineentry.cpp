#include "pc/lineentry.h"

#include <optional>

#include "pc/numbers.h"

namespace pc {

namespace {

void redoFromStart(Console& console) {
    console.lineEnd();
    console.print("Redo from start");
    console.lineEnd();
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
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
        auto first = line.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : line.substr(first);
    }
}

float enterNumber(Console& console, std::string_view prompt) {
    for (;;) {
        console.print(prompt);
        std::string line = typeLine(console);
        std::string_view text = trimBlanks(line);
        if (text.empty()) return 0.0f;
        if (auto value = parseNumber(text)) return *value;
        redoFromStart(console);
    }
}

} // namespace pc
