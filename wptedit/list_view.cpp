/*
 * Draws the list of entries and moves it by the keys until one of them leads to edit mode or the
 * quit question. The position is kept in editor.bottomEntry: paging and stepping up repaint the
 * window from it, while a step down prints just one new row. showStatusLine confines the text
 * window to the list's rows, so that scrolling leaves the status line alone.
 */
#include "wptedit/list_view.h"

#include <algorithm>

#include "pc/cp437.h"
#include "wptedit/editor.h"
#include "wptedit/keys.h"

namespace wptedit {

using namespace pc::literals;

namespace {

// Clears the window and shows entries first to last (as far as the list goes) on rows 1 to
// 24. Row 24 gets no line end, so that the window does not scroll.
void drawRows(Editor& editor, std::size_t first, std::size_t last) {
    pc::Console& console = editor.console();
    console.clearWindow();
    console.showCursor(false);
    last = std::min(last, editor.list.count());
    for (std::size_t k = first; k <= last; ++k) {
        console.print(listRow(editor.list, k));
        if (k - first + 1 < listRows) console.lineEnd();
    }
}

// bottom must be at least 24, since the first entry shown is bottom - 23 and entries count from 1.
void drawEndingAt(Editor& editor, std::size_t bottom) {
    editor.bottomEntry = bottom;
    drawRows(editor, bottom - (listRows - 1), bottom);
}

} // namespace

std::string listRow(const EntryList& list, std::size_t k) {
    std::string number = std::to_string(k);
    if (number.size() < 2) number.insert(0, 1, ' ');
    return number + " " + entryLine(list.entries[k - 1]);
}

void showStatusLine(Editor& editor) {
    pc::Console& console = editor.console();
    console.setColours(pc::statusColours);
    console.locate(pc::screenRows, 1);
    console.print(
        " ↑scroll up  ↓scroll down  ▲PgUp  ▼PgDn           <E>dit mode    <ESC> to quit "_cp);
    console.normal();
    console.setTextWindow(1, static_cast<int>(listRows));
    console.clearWindow();
    console.showCursor(false);
}

Next listView(Editor& editor) {
    pc::Console& console = editor.console();
    const std::size_t count = editor.list.count();
    drawRows(editor, 1, listRows);
    editor.bottomEntry = std::min(count, listRows);
    for (;;) {
        pc::Key key = console.waitAnyKey();
        std::size_t& bottom = editor.bottomEntry;
        if (key.isScan(pc::keys::down)) {
            if (bottom < count) {
                ++bottom;
                // More entries below mean a full window, with the cursor still on row 24, so this
                // line end scrolls the list up by one.
                console.lineEnd();
                console.print(listRow(editor.list, bottom));
            }
        } else if (key.isScan(pc::keys::up)) {
            if (bottom > listRows) drawEndingAt(editor, bottom - 1);
        } else if (key.isScan(pc::keys::pageDown)) {
            // With 60 entries the bottom goes from 24 to 48 and then to 60, so the last page
            // overlaps the one before.
            bottom = bottom + listRows <= count ? bottom + listRows : count;
            if (count > listRows) drawEndingAt(editor, bottom);
        } else if (key.isScan(pc::keys::pageUp)) {
            // Stops at the first page: from 30, max gives 48 and the new bottom is 24. A shorter
            // list gets 24 as well, which drawRows cuts back to its count.
            drawEndingAt(editor, std::max(bottom, 2 * listRows) - listRows);
        } else if (isLetter(key, 'E')) {
            return Next::editMode;
        } else if (isQuitKey(key)) {
            return Next::quitQuestion;
        }
    }
}

} // namespace wptedit
