// EDIT MODE: create, edit and delete airplane files and name the start-up file.
#include "corvella/aircraft/edit_mode.h"

#include <string>

#include "corvella/aircraft/airplane_file.h"
#include "corvella/aircraft/airplane_file_listing.h"
#include "corvella/ui/control_key_bar.h"
#include "pc/cp437.h"
#include "pc/failure.h"
#include "pc/lineentry.h"

namespace corvella {

using namespace pc::literals;

// With a count of 0 this only makes sure that the next text starts on a fresh row.
void leaveEmptyRows(pc::Console& console, int count) {
    if (console.column() > 1) console.lineEnd();
    for (int i = 0; i < count; ++i)
        console.lineEnd();
}

// The closing "***" fills columns 60 to 62, which lines it up with the end of the 62 stars above
// and below.
void printStarBanner(pc::Console& console, std::string_view text, std::string_view name) {
    const std::string stars(62, '*');
    console.printLine(stars);
    console.print(text);
    console.printGlyphs(name);
    console.moveToColumn(60);
    console.printLine("***");
    console.printLine(stars);
}

// Joins the parts into one message, such as "Cannot delete CESSNA.APL: " followed by the system's
// text, and throws it, so callers need no return after the call.
void failFileOperation(std::string_view what, std::string_view name, std::error_code error) {
    throw pc::Failure(std::string(what) + " " + std::string(name) + ": " + error.message());
}

namespace {

void drawEditMode(pc::Console& console, const pc::Disk& disk, const ProgramState& state,
                  ControlKeyBar& controlKeyBar) {
    console.clear();
    console.locate(1, 28);
    console.print("╔═══════════╗"_cp);
    console.locate(2, 28);
    console.print("║ EDIT MODE ║"_cp);
    console.locate(3, 28);
    console.printLine("╚═══════════╝"_cp);
    console.print("          Make all fuel entries in ");
    console.print(state.flags.fuelUnitWord());
    console.printLine(" (^F to switch)");
    console.lineEnd();

    if (listAirplaneFiles(console, disk).entries > 0) {
        // Drawing the key bar moves the cursor, so the row below the listing is kept and the rest
        // of the screen continues from there.
        const int next = console.row();
        controlKeyBar.showOnly({ControlKey::fuel});
        drawControlKeyBar(console, controlKeyBar);
        console.locate(next, 1);
    } else {
        console.printLine("No .APL files found");
    }

    // DEFAULT.DAT is read again at every showing, so a new start-up file shows at once.
    std::string startup = readStartupFile(disk).value_or(std::string());
    console.moveToColumn(30);
    console.print("Start-up (default) file: ");
    console.reverse();
    console.printGlyphs(startup);
    console.normal();
    console.lineEnd();

    console.lineEnd();
    console.printLine("OPTIONS:");
    console.printLine(" <C>reate an Airplane file");
    console.printLine(" <D>elete an Airplane file");
    console.printLine(" <E>dit an Airplane file ");
    console.printLine(" <N>ame a Start-up (default) Airplane file");
    console.printLine(" <R>eturn to previous screen (instructions)");
    console.printLine(" <ESC>ape from Edit mode");
    console.lineEnd();
    console.print("CHOICE (use UPPERcase) ?");
    // Steps back so that the cursor waits on the question mark.
    console.cursorLeft();
}

// The typed name after an empty row and the prompt, normalised.
std::string askName(pc::Console& console, std::string_view prompt) {
    // An empty entry comes back as ".APL", so callers have to check the name and not test for an
    // empty string.
    leaveEmptyRows(console, 1);
    return normaliseAirplaneFileName(pc::enterText(console, prompt));
}

void waitAfterNotFound(pc::Console& console) {
    leaveEmptyRows(console, 0);
    console.beep();
    console.print(" Airplane file not found");
    leaveEmptyRows(console, 2);
    console.print("Any key to continue...");
    console.waitAnyKey();
}

// Nothing is written to disk here: the file comes into being only when <W> is chosen on the edit
// screen. That step also asks before replacing an existing file, so no such check is made here.
void createFile(pc::Machine& machine, ProgramState& state) {
    pc::Console& console = machine.console;
    // Starts from a fresh profile, so values from an earlier edit do not carry over into the new
    // file.
    state.editProfile = newAirplaneProfile({});
    std::string name = askName(console, "Enter name of .APL file to be created:");
    // An empty name (".APL") or one that is not a bare name has no file to create.
    if (!pc::dosName(name)) return;
    state.editProfile.name = name;
    // Selects the wording of the escape line on the edit screen; editFile sets it back to false.
    state.creatingFile = true;
    runEditScreen(machine, state, "Creating Airplane file: ");
}

// A missing file gets a notice and returns to the menu, while an unreadable or damaged one throws
// pc::Failure.
void editFile(pc::Machine& machine, ProgramState& state) {
    pc::Console& console = machine.console;
    std::string name = askName(console, "Enter Airplane filename to edit:");
    state.creatingFile = false;
    if (!machine.disk.fileExists(name)) return waitAfterNotFound(console);
    auto bytes = machine.disk.readFile(name);
    if (!bytes) throw pc::Failure("Cannot read " + name);
    // An empty file holds no items: it is edited from the values of a new profile.
    if (bytes->find_first_not_of(" \r\n") == std::string::npos) {
        state.editProfile = newAirplaneProfile(name);
    } else {
        AirplaneFileResult result = parseAirplaneFile(*bytes);
        if (result.outcome != ReadOutcome::read) throw pc::Failure("Damaged airplane file " + name);
        // The profile's name is the first item inside the file, not the name typed. If COPY.APL
        // begins with CESSNA.APL, the edit screen shows CESSNA.APL and <W> writes to that name.
        state.editProfile = result.profile;
    }
    runEditScreen(machine, state, "Editing Airplane file: ");
}

// The reason follows the name on the same row, so it starts with a blank. The second text is the
// first half of a sentence that the fixed last line completes.
void refuseDeletion(pc::Console& console, const std::string& name, std::string_view reason,
                    std::string_view instead) {
    leaveEmptyRows(console, 2);
    console.beep();
    console.print(name);
    console.printLine(reason);
    console.printLine(instead);
    console.print("before this operation is permitted.               ...press any key");
    console.waitAnyKey();
}

// The start-up file and the airplane in use are refused before any question is asked. Both tests
// use sameAirplaneFile, so typing the name in another case does not get past them.
void deleteFile(pc::Machine& machine, ProgramState& state) {
    pc::Console& console = machine.console;
    std::string name = askName(console, "Enter .APL filename to  DELETE:");
    if (sameAirplaneFile(name, state.startupFileName))
        return refuseDeletion(console, name, " is the Start-up (default) file!!",
                              "Another Start-up (default) file must be designated");
    if (sameAirplaneFile(name, state.presentAirplane.name))
        return refuseDeletion(console, name, " is the Airplane file presently in use!!",
                              "Another Airplane file must be designated");
    leaveEmptyRows(console, 0);
    console.beep();
    console.print("Are you sure you want to erase ");
    console.print(name);
    console.print("? (Y/N)");
    // Only a capital Y goes on; another key returns to the menu with the file kept.
    if (!console.waitAnyKey().is('Y')) return;
    // Existence is checked after the confirmation, so a mistyped name is reported only once Y has
    // been pressed.
    if (!machine.disk.fileExists(name)) return waitAfterNotFound(console);
    if (auto error = machine.disk.removeFile(name)) failFileOperation("Cannot delete", name, error);
    console.clear();
}

// The file only has to exist; its contents are not parsed before it is named as the start-up file.
void nameStartupFile(pc::Machine& machine, ProgramState& state) {
    pc::Console& console = machine.console;
    std::string name = askName(console, "Enter Start-up (default) Airplane filename:");
    if (!machine.disk.fileExists(name)) {
        leaveEmptyRows(console, 0);
        console.printLine(" Airplane file not found");
        console.printLine("Select another Airplane file or use the <C>reate option");
        console.lineEnd();
        console.print("Any key to continue...");
        console.waitAnyKey();
        return;
    }
    leaveEmptyRows(console, 2);
    printStarBanner(console, "***  Setting Start-up file (DEFAULT.DAT) to: ", name);
    if (auto error = writeStartupFile(machine.disk, name))
        failFileOperation("Cannot write", "DEFAULT.DAT", error);
    // Reached only when the write succeeded, since a failure throws. The copy in the state must
    // follow DEFAULT.DAT, because deleteFile protects the start-up file by this copy and the
    // airplane file list shows it.
    state.startupFileName = name;
    console.lineEnd();
    console.print("Any key to continue...");
    console.waitAnyKey();
}

} // namespace

// The instructions appear once on entry, then each pass redraws the screen and handles one key.
// Commands return here when done, so a created, deleted or newly named file shows on the next
// pass. Only escape leaves the loop normally; a pc::Failure from a command passes through to the
// caller.
Screen editMode(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    pc::Console& console = machine.console;
    showEditInstructions(console);
    for (;;) {
        drawEditMode(console, machine.disk, state, planner.controlKeyBar);
        pc::Key key = console.waitAnyKey();
        if (key.is('C')) {
            createFile(machine, state);
        } else if (key.is('D')) {
            deleteFile(machine, state);
        } else if (key.is('E')) {
            editFile(machine, state);
        } else if (key.is('N')) {
            nameStartupFile(machine, state);
        } else if (key.is('R')) {
            showEditInstructions(console);
        } else if (key.is(pc::keys::escape)) {
            console.clear();
            return Screen::airplaneFileList;
        } else if (key.is(pc::keys::ctrlF)) {
            // Only the unit for showing and typing changes. The figures need no conversion,
            // because they are held in gallons whatever the flag says.
            state.flags.fuelInPounds = !state.flags.fuelInPounds;
        }
    }
}

} // namespace corvella
