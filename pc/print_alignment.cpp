/*
 * Clears the console, hides the cursor and prints three texts two rows apart; the cursor is still
 * hidden when it returns.
 */
#include "pc/print_alignment.h"

namespace pc {

void showPrintAlignment(Console& console, std::string_view lengthNote) {
    console.clear();
    console.showCursor(false);
    console.locate(11, 10);
    console.print("Align your print head with the top edge of the paper");
    console.locate(13, 10);
    console.print("  HIT ANY KEY to begin printing, <ESC>ape to abort");
    console.locate(15, 10);
    console.print(lengthNote);
}

} // namespace pc
