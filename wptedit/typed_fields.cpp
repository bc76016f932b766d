/*
 * Collects, judges and completes the text typed in the edit dialogs, keeping no state between
 * calls. typeDialogLine returns the raw line, checkTypedField gives its verdict on the untrimmed
 * text, and withoutPlusSign and completeTypedFields bring accepted values into their stored form.
 * The check has to come first, because completing cuts positions to a width and relies on the
 * point being in place.
 */
#include "wptedit/typed_fields.h"

#include <algorithm>
#include <charconv>

#include "pc/blanks.h"

namespace wptedit {

namespace {

constexpr std::size_t lineNumberLength = 3;

// Takes an unsigned byte: as a signed char, a letter from 128 up would be negative and count as
// below 32.
bool breaksFileLine(unsigned char byte) {
    return byte == '"' || byte < 32 || byte == 127;
}

// The part of a value that trimming keeps: up to its first inner blank.
std::size_t valueLength(std::string_view text) {
    return std::min(text.find(' '), text.size());
}

std::size_t pointedPositionWidth(std::string_view text) {
    if (text.size() > 2 && text[2] == '.') return 6;
    if (text.size() > 3 && text[3] == '.') return 7;
    return 0;
}

// "41.2" becomes "41.2000" and is cut to "41.200". A width of 0, as for a longitude without its
// point, would empty the text.
std::string withZeros(const std::string& position, std::size_t width) {
    return (position + "000").substr(0, width);
}

} // namespace

std::string typeDialogLine(pc::Console& console) {
    // Measured once, from the starting column: at column 10 there is room for 71 characters.
    const int room = pc::screenColumns + 1 - console.column();
    std::string line;
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (!key.present || key.isExtended()) continue;
        if (key.code == pc::keys::enter) return line;
        if (key.code == pc::keys::backspace) {
            if (line.empty()) continue;
            line.pop_back();
            console.cursorLeft();
            console.print(" ");
            console.cursorLeft();
            continue;
        }
        if (static_cast<int>(line.size()) >= room) {
            console.beep();
            continue;
        }
        line += static_cast<char>(key.code);
        console.print(std::string_view(&line.back(), 1));
    }
}

TypedField checkTypedField(Field field, std::string_view stored) {
    bool positionOrName =
        field == Field::identifier || field == Field::latitude || field == Field::longitude;
    // Stands before the other checks, since further down an empty text would be accepted and a
    // latitude of "0" refused for want of a point.
    if (positionOrName && (stored.empty() || stored == "0")) return TypedField::leavesDialog;
    if (std::any_of(stored.begin(), stored.end(),
                    [](char ch) { return breaksFileLine(static_cast<unsigned char>(ch)); }))
        return TypedField::refused;
    if (stored.empty()) return TypedField::accepted;
    if (stored.front() == ' ') return TypedField::refused;
    std::size_t width = columnWidth(field);
    switch (field) {
    case Field::identifier:
        return TypedField::accepted;
    case Field::latitude:
        if (pointedPositionWidth(stored) != 6) return TypedField::refused;
        break;
    case Field::longitude:
        // The place of the point decides the width here, not the column: 6 for "73.500", 7 for
        // "104.250".
        width = pointedPositionWidth(stored);
        if (width == 0) return TypedField::refused;
        break;
    case Field::variation:
        if (stored.front() == '+') stored.remove_prefix(1);
        break;
    case Field::frequency:
    case Field::elevation:
        break;
    }
    return valueLength(stored) <= width ? TypedField::accepted : TypedField::refused;
}

std::string withoutPlusSign(std::string_view variation) {
    if (!variation.empty() && variation.front() == '+') variation.remove_prefix(1);
    return std::string(variation);
}

void completeTypedFields(FieldSet& fields) {
    trimFields(fields);
    fields.latitude = withZeros(fields.latitude, 6);
    fields.longitude = withZeros(fields.longitude, pointedPositionWidth(fields.longitude));
    if (fields.variation.empty()) fields.variation = "0";
    if (fields.frequency.empty()) fields.frequency = noFrequency;
}

int lineNumberOf(std::string_view typed) {
    std::string_view text = pc::withoutBlanksAround(typed.substr(0, lineNumberLength));
    // std::from_chars reads a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "3x" reads as 3 but stops at the x and so gives 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return number;
}

} // namespace wptedit
