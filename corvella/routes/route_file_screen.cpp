/*
 * Shows the route files of the current directory, then loads a typed one into the route or saves
 * the route under a typed name. routeFiles takes the saving request from the shared flags, has the
 * files listed, waits for S or ESC, and hands the prompt's row to load or save, which write over
 * that prompt. A load changes the route only once the file's content is in hand, and a save only
 * reads the route. Whatever happens, leave picks the next screen from the mode alone.
 */
#include "corvella/routes/route_file_screen.h"

#include <filesystem>

#include "corvella/routes/route_file.h"
#include "pc/cp437.h"
#include "pc/lineentry.h"
#include "pc/listing.h"

namespace corvella {

using namespace pc::literals;

namespace {

constexpr std::string_view anyKey = "   ...any key to continue";

// Where the screen goes when it is left, whatever happened on it.
Screen leave(bool saving) {
    return saving ? Screen::moreOptions : Screen::waypointEntry;
}

// One line at the start of the row, then a key: every failure of this screen ends so.
void report(pc::Console& console, int row, std::string_view text) {
    console.locate(row, 1);
    console.printGlyphs(text);
    console.print(anyKey);
    console.waitAnyKey();
}

void blankRow(pc::Console& console, int row, int width) {
    console.locate(row, 1);
    console.blank(width);
}

// Opening the iterator is the whole test: with ec a failure comes back as a code instead of an
// exception. An empty directory passes.
bool currentDirectoryReadable(const pc::Disk& disk) {
    std::error_code ec;
    std::filesystem::directory_iterator it(disk.folder(pc::Drive::current), ec);
    return !ec;
}

void showNoRouteFiles(pc::Console& console) {
    blankRow(console, 3, 78);
    blankRow(console, 4, 78);
    console.locate(10, 13);
    console.printLine("No Route files (.RTE) found on the \"default drive\"");
    console.printLine("             A Route may be \"reversed\" from the OPTIONS menu,");
    console.printLine("               or saved to disk from the MORE OPTIONS menu.");
    console.print("                         ...any key to continue");
    console.waitAnyKey();
}

// Lists the route files and writes the prompt; the prompt's row, or 0 when there is nothing
// to load.
int listRouteFiles(pc::Machine& machine, bool saving) {
    pc::Console& console = machine.console;
    console.clear();
    console.locate(3, 1);
    pc::ListingRows rows = pc::printListing(console, machine.disk, "*.RTE");
    const std::string_view prompt = saving ? "<S>ave present Route to disk,  <ESC> to abort"
                                           : "<S>elect a .RTE file,  <ESC> to abort";
    // Without entries a load has nothing to offer and answers 0, while a save can still make the
    // first file, so its prompt takes over row 3.
    if (rows.entries == 0) {
        if (!saving) {
            showNoRouteFiles(console);
            return 0;
        }
        blankRow(console, 3, 78);
        console.locate(3, 1);
        console.print(prompt);
        return 3;
    }
    console.locate(2, 1);
    console.print("The following Route files (.RTE) are available:");
    blankRow(console, 3, 78);
    blankRow(console, rows.bytesFreeRow, 78);
    console.lineEnd();
    // The row depends on how many rows the listing took, so it is asked of the console and not
    // computed.
    int promptRow = console.row();
    console.print(prompt);
    return promptRow;
}

// Waits for S or s (true) or ESC (false); every other key is ignored.
bool chosen(pc::Console& console) {
    for (;;) {
        pc::Key key = console.waitAnyKey();
        if (key.is('S') || key.is('s')) return true;
        if (key.is(pc::keys::escape)) return false;
    }
}

void load(pc::Machine& machine, ProgramState& state, int promptRow) {
    pc::Console& console = machine.console;
    // The load prompt is 37 characters long, so 38 blanks remove it before the shorter question is
    // written.
    blankRow(console, promptRow, 38);
    console.locate(promptRow, 1);
    std::string name = routeFileNameToLoad(pc::enterText(console, "Enter Route file to use: "));
    int row = console.row();
    // The checks go from the name to the disk to the content, so the message tells the first thing
    // that failed.
    if (!pc::dosName(name)) {
        report(console, row, "Route file " + name + " is not an allowed file name");
        return;
    }
    if (!machine.disk.find(name)) {
        report(console, row, "Route file " + name + " not found");
        return;
    }
    // A name that find knows but fileExists does not accept counts as unreadable, and readFile is
    // not tried on it.
    auto content = machine.disk.fileExists(name) ? machine.disk.readFile(name) : std::nullopt;
    if (!content) {
        report(console, row, "Route file " + name + " could not be read");
        return;
    }
    // Each failure above has returned by now, so a load that fails leaves the former route, its
    // fileName and routeFromFile as they were.
    takeLoadedItems(state.route, routeFileItems(*content));
    state.route.fileName = name;
    state.routeFromFile = true;
}

void save(pc::Machine& machine, const ProgramState& state, int promptRow) {
    pc::Console& console = machine.console;
    // The new line is 68 characters long and covers the 45 of the save prompt, so nothing is
    // blanked first.
    console.locate(promptRow, 1);
    console.printLine("Enter filename for this Route:▒▒▒▒▒▒▒▒(8 or less characters/numbers)"_cp);
    // The line end may have scrolled the prompt up a row.
    const int row = console.row() - 1;
    console.print("      (\".RTE\" will be automatically appended to the filename.)");
    // The question takes 30 columns, so the entry starts on the first of the eight shaded cells.
    console.locate(row, 31);
    std::string typed = pc::enterText(console, "");
    if (typed.empty()) return;
    // WEEKENDTRIP is cut to WEEKENDT.RTE here, so the checks and messages below use the name as it
    // will stand on disk.
    std::string name = routeFileNameToSave(typed);
    auto clearPrompt = [&] {
        blankRow(console, row, 78);
        blankRow(console, row + 1, 78);
    };
    if (!pc::dosName(name)) {
        clearPrompt();
        report(console, row, "Route file " + name + " is not an allowed file name");
        return;
    }
    if (machine.disk.find(name)) {
        clearPrompt();
        console.locate(row, 1);
        console.beep();
        console.printGlyphs(name);
        console.print(" ALREADY EXISTS, OVERWITE? (Y/N)");
        // Any key but Y or y, ESC included, keeps the file that is there and leaves without a
        // message.
        pc::Key answer = console.waitAnyKey();
        if (!answer.is('Y') && !answer.is('y')) return;
    }
    // The result is true when writing failed; a save that worked leaves without a message.
    if (machine.disk.replaceFile(name, routeFileContent(state.route))) {
        clearPrompt();
        report(console, row, "Route file " + name + " could not be written");
    }
}

} // namespace

Screen routeFiles(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    pc::Console& console = machine.console;
    const bool saving = state.flags.routeSaveRequested;
    // Cleared before the first return, so one request serves one visit and the next visit loads
    // unless saving is asked for again.
    state.flags.routeSaveRequested = false;
    if (!currentDirectoryReadable(machine.disk)) {
        console.clear();
        report(console, 3, "Route files could not be listed");
        if (!saving) state.routeFromFile = false;
        return leave(saving);
    }
    int promptRow = listRouteFiles(machine, saving);
    if (promptRow == 0) return leave(saving);
    if (!chosen(console)) {
        // Giving up a load also unmarks the route as coming from a file; giving up a save leaves
        // that mark alone.
        if (!saving) state.routeFromFile = false;
        return leave(saving);
    }
    if (saving)
        save(machine, state, promptRow);
    else
        load(machine, state, promptRow);
    return leave(saving);
}

} // namespace corvella
