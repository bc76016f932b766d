/*
 * Printing and cursor moves change only the page and position held in memory; the backend gets
 * both at a flush, a key request or a pause. The bell alone goes to it at once. Column 81 marks a
 * full row whose wrap is still owed, settled by the next glyph or line end.
 */
#include "pc/console.h"

#include <algorithm>

namespace pc {

Console::Console(Backend& backend, std::uint8_t cursorLeftCode)
    : backend_(backend), cursorLeftCode_(cursorLeftCode) {
    page_.fill({' ', colours_});
    // A restore before any save thus gives a blank page.
    spare_ = page_;
}

void Console::clear() {
    page_.fill({' ', colours_});
    row_ = 1;
    column_ = 1;
}

void Console::clearWindow() {
    page_.fillRows(windowTop_, windowBottom_, {' ', colours_});
    row_ = windowTop_;
    column_ = 1;
}

void Console::locate(int row, int column) {
    row_ = std::clamp(row, 1, screenRows);
    column_ = std::clamp(column, 1, screenColumns);
}

void Console::setTextWindow(int top, int bottom) {
    windowTop_ = std::clamp(top, 1, screenRows);
    // Clamping against the new top keeps at least one row in the window.
    windowBottom_ = std::clamp(bottom, windowTop_, screenRows);
    row_ = windowTop_;
    column_ = 1;
}

void Console::lineEnd() {
    column_ = 1;
    if (row_ == windowBottom_)
        page_.scrollUp(windowTop_, windowBottom_, {' ', colours_});
    else if (row_ < screenRows)
        ++row_;
}

void Console::wrapIfPending() {
    if (column_ > screenColumns) lineEnd();
}

void Console::putByte(std::uint8_t byte) {
    if (byte == 7) {
        backend_.bell();
        return;
    }
    if (byte == cursorLeftCode_) {
        cursorLeft();
        return;
    }
    putGlyph(byte);
}

void Console::putGlyph(std::uint8_t byte) {
    // Only the scrolling window wraps; past column 80 of a row outside it, text is lost.
    if (!showsNextByte()) return;
    // The wrap comes first because column 81 has no cell on the page.
    wrapIfPending();
    page_.at(row_, column_) = {byte, colours_};
    ++column_;
}

void Console::print(std::string_view cp437) {
    for (char ch : cp437)
        putByte(static_cast<std::uint8_t>(ch));
}

void Console::printGlyphs(std::string_view cp437) {
    for (char ch : cp437)
        putGlyph(static_cast<std::uint8_t>(ch));
}

void Console::printLine(std::string_view cp437) {
    print(cp437);
    lineEnd();
}

// A column already passed is reached on the next row: from column 30, a move to 10 ends the line
// first.
void Console::moveToColumn(int column) {
    column = std::clamp(column, 1, screenColumns);
    if (column_ > column) lineEnd();
    column_ = column;
}

void Console::beep() {
    backend_.bell();
}

void Console::cursorLeft(int count) {
    // From the owed wrap at 81 one step gives 80, so the next glyph replaces the last one written.
    // It never goes back to the row above.
    column_ = std::max(1, column_ - count);
}

void Console::blank(int count) {
    for (int i = 0; i < count; ++i)
        putByte(' ');
}

CursorState Console::cursorState() const {
    return {row_, std::min(column_, screenColumns), cursorVisible_};
}

void Console::flush() {
    backend_.present(page_, cursorState());
}

void Console::flushSoon() {
    backend_.presentSoon(page_, cursorState());
}

Key Console::pollKey() {
    flush();
    return backend_.readKey(1);
}

Key Console::keyIfPressed() {
    return backend_.keyIfPressed(page_, cursorState());
}

Key Console::waitKeyFor(int ms) {
    flush();
    // A negative time-out would wait without end, so zero and below become 1.
    return backend_.readKey(std::max(ms, 1));
}

Key Console::waitAnyKey() {
    flush();
    return backend_.readKey(-1);
}

void Console::pause(int ms) {
    flush();
    backend_.sleepMs(ms);
}

} // namespace pc
