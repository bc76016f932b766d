// The instructions shown on entering EDIT MODE and on its <R>.
#include "corvella/aircraft/edit_mode.h"

namespace corvella {

// Waits for a key and discards it; editMode then draws its own screen, both on entry and after
// <R>.
void showEditInstructions(pc::Console& console) {
    // These 21 lines and the prompt share one screen, so each added line pushes the prompt further
    // down. The eight-character rule in the text matches what normaliseAirplaneFileName does to a
    // name typed without a dot, and the capitals rule matches the key tests in editMode; keep text
    // and code in step.
    static constexpr std::string_view lines[] = {
        "",
        "              EDITING AIRPLANE FILES AND TOGGLES",
        "",
        "You may do the following:",
        "   -> List the Airplane (.APL) files",
        "   -> Review the .APL files and exit without making changes",
        "   -> Edit any file with the extent .APL (such as CES210C.APL)",
        "   -> Create a new .APL file",
        "   -> Delete an .APL file",
        "   -> Name ONE .APL file as the Start-up (default) file",
        "   -> Set the program TOGGLES (switches)",
        "",
        "RULES:",
        "   -> UPPERcase MUST be used for menu selections",
        "   -> Examples of name files: 172CESNA.APL, COMANCHE.APL, etc.",
        "   -> .APL use is optional--.APL is automatically appended to names",
        "   -> Any combination of 8 characters or less may be used in names",
        "      (names use the first 8 characters even if more are entered)",
        "   -> Suggest that the TOGGLES be set the same in every file, and",
        "      changed as needed from within the Flight Plan program.",
        "",
    };
    console.clear();
    for (auto line : lines)
        console.printLine(line);
    console.print("Any key to continue...");
    console.waitAnyKey();
}

} // namespace corvella
