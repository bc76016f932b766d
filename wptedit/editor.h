// The running editor: the machine it draws on, the entry list, and the screens that hand
// control to one another. Each screen returns the one that follows it.
#pragma once

#include "pc/runtime.h"
#include "wptedit/entry_list.h"

namespace wptedit {

struct Editor {
    pc::Machine& machine;
    EntryList list;
    pc::Colours startColours;
    std::size_t bottomEntry = 0; // the entry on the last list row

    pc::Console& console() { return machine.console; }
};

enum class Next { openingMenu, printing, statusLineAndList, list, editMode, quitQuestion };

// The whole program: reads YOURDATA.DAT and runs the screens until the user leaves.
void runEditor(pc::Machine& machine);

// Reads YOURDATA.DAT with the counting line, or ends the program with the not-found lines.
void loadEntries(Editor& editor);

Next openingMenu(Editor& editor);
Next printListing(Editor& editor);
void showStatusLine(Editor& editor);
Next listView(Editor& editor);
Next editMode(Editor& editor);
Next askQuit(Editor& editor);

// Clears the screen, restores the colours the program started with and ends the program.
[[noreturn]] void leaveProgram(Editor& editor);

// Ends the program with its last screen left in view, in the colours it started with.
[[noreturn]] void endKeepingScreen(Editor& editor, int status);

} // namespace wptedit
