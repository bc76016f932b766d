// The console a program draws on and reads keys from: the page with its cursor, colours,
// scrolling text window and spare page, over a backend.
//
// Printing a text writes its bytes as glyphs from the cursor on. Two bytes act instead of
// showing: 7 sounds the bell, and the cursor-left code (29 in the main program, 8 in the small
// ones) moves the cursor one column left. A line end is an operation, not a byte.
//
// Writing column 80 neither wraps nor scrolls: the cursor waits beyond the last column, so a
// line end then moves down one row, and only a further character wraps to the next row.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/backend.h"
#include "pc/page.h"

namespace pc {

class Console {
  public:
    Console(Backend& backend, std::uint8_t cursorLeftCode);

    void clear();       // the whole page in the colours in force; cursor to 1,1
    void clearWindow(); // the rows of the text window; cursor to its top row
    void locate(int row, int column);
    void print(std::string_view cp437);
    // Prints every byte as its glyph, the bell and cursor-left codes included: for texts that
    // come from files or from a user and must show as they are.
    void printGlyphs(std::string_view cp437);
    void printLine(std::string_view cp437 = {}); // the text, then a line end
    void lineEnd();
    void moveToColumn(int column);
    void beep();
    void cursorLeft(int count = 1);
    void blank(int count); // prints count blanks

    void normal() { colours_ = normalColours; }
    void reverse() { colours_ = reverseColours; }
    void setColours(Colours colours) { colours_ = colours; }
    Colours colours() const { return colours_; }
    void showCursor(bool visible) { cursorVisible_ = visible; }

    // Rows top..bottom scroll on a line end at bottom; the rest of the page stays.
    void setTextWindow(int top, int bottom);

    void saveScreen() { spare_ = page_; }
    void restoreScreen() { page_ = spare_; }

    int row() const { return row_; }
    int column() const { return column_ > screenColumns ? screenColumns + 1 : column_; }
    const Page& page() const { return page_; }
    // False when a byte printed now would be lost: past column 80 of a row outside the window.
    bool showsNextByte() const {
        return column_ <= screenColumns || (row_ >= windowTop_ && row_ <= windowBottom_);
    }
    std::uint8_t cursorLeftCode() const { return cursorLeftCode_; }

    // Keyboard. pollKey never waits longer than about a millisecond; waitKeyFor waits up to ms
    // milliseconds, waitAnyKey as long as it takes, for a key, both without using the
    // processor; a key ends the wait at once. All three bring the display up to date first.
    Key pollKey();
    // A key if one has been pressed, never waiting, for a program busy between two looks: the
    // display follows the page at most every few tens of milliseconds (see flushSoon).
    Key keyIfPressed();
    Key waitKeyFor(int ms);
    Key waitAnyKey();
    void pause(int ms);
    void flush();
    // A flush for a page that changes faster than it can be read, such as a count of lines
    // read: the display may skip some of its states, never the last one before a wait.
    void flushSoon();

  private:
    CursorState cursorState() const;
    void putByte(std::uint8_t byte);
    void putGlyph(std::uint8_t byte);
    void wrapIfPending();

    Backend& backend_;
    std::uint8_t cursorLeftCode_;
    Page page_;
    Page spare_;
    int row_ = 1;
    int column_ = 1; // screenColumns + 1 once column 80 has been written
    int windowTop_ = 1;
    int windowBottom_ = 24;
    Colours colours_ = normalColours;
    bool cursorVisible_ = true;
};

} // namespace pc
