/*
 * Draws the box of edit options and waits for a key that picks one. The chosen operation works on
 * the shared editor, and the returned value tells the main loop which screen comes next. Keys
 * without a meaning here are ignored, and the wait goes on.
 */
#include <array>
#include <string_view>

#include "pc/cp437.h"
#include "wptedit/edit_operations.h"
#include "wptedit/editor.h"
#include "wptedit/keys.h"

namespace wptedit {

using namespace pc::literals;

namespace {

// The size is fixed at 22 rows, and drawing starts at row 2, so the box reaches row 23. Every row
// must keep the same width, or the right border breaks.
constexpr std::array<std::string_view, 22> editOptionsBox = {
    "╔══════════════════════════════════════╗"_cp, "║          EDIT YOURDATA.DAT           ║"_cp,
    "║          -----------------           ║"_cp, "║    <S>ort only sorts on the first    ║"_cp,
    "║ character.  For a more complete sort ║"_cp, "║    use SORT.EXE (a DOS utility)...   ║"_cp,
    "║    The command line (from DOS) is:   ║"_cp, "║  TYPE YOURDATA.DAT|SORT>YOURDATA.DAT ║"_cp,
    "╠══════════════════════════════════════╣"_cp, "║            EDIT OPTIONS              ║"_cp,
    "║            ------------              ║"_cp, "║  <A>dd an entry to bottom of list    ║"_cp,
    "║  <D>elete an entry                   ║"_cp, "║  <E>dit an entry                     ║"_cp,
    "║  <S>ort YOURDATA.DAT                 ║"_cp, "║  <W>rite all changes to disk         ║"_cp,
    "║                                      ║"_cp, "║  Note: all changes will be held in   ║"_cp,
    "║    memory until the <W>rite option   ║"_cp, "║    selected.  <ESC> at any time to   ║"_cp,
    "║    abort writing changes to disk.    ║"_cp, "╚══════════════════════════════════════╝"_cp,
};

void drawEditOptionsBox(Editor& editor) {
    pc::Console& console = editor.console();
    for (std::size_t i = 0; i < editOptionsBox.size(); ++i) {
        console.locate(2 + static_cast<int>(i), 39);
        console.print(editOptionsBox[i]);
    }
}

} // namespace

// The box is drawn once per visit. The dialogs write over part of it, so after an operation
// control goes back to the list even if the user gave up, and the box is drawn afresh next time.
Next editMode(Editor& editor) {
    drawEditOptionsBox(editor);
    for (;;) {
        pc::Key key = editor.console().waitAnyKey();
        if (isLetter(key, 'A')) {
            // The list has no room beyond its 500 entries.
            if (editor.list.full()) {
                // Refused before the dialog opens, so nobody types an entry that cannot be stored;
                // the box is still intact, and another key can follow.
                editor.console().beep();
                continue;
            }
            addEntry(editor);
            return Next::list;
        }
        if (isLetter(key, 'D')) {
            deleteEntry(editor);
            return Next::list;
        }
        if (isLetter(key, 'E')) {
            editEntry(editor);
            return Next::list;
        }
        if (isLetter(key, 'S')) {
            sortOnFirstCharacter(editor.list);
            return Next::list;
        }
        // Here the operation itself decides what follows, since writing can lead to the quit
        // question.
        if (isLetter(key, 'W')) return writeAllChanges(editor);
        if (isQuitKey(key)) return Next::quitQuestion;
    }
}

} // namespace wptedit
