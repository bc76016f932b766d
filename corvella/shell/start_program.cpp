/*
 * Opens the planner: shows the title panel, waits for a key or for the time to run out, resets the
 * flags and then follows the start-up chain from DEFAULT.DAT to the airplane file it names. The
 * results go into the shared program state: the start-up name as soon as it is read, the airplane
 * only once its file has been read whole. A broken chain costs the user one page of explanation,
 * and the planner goes on to the same next screen either way.
 */
#include "corvella/shell/start_program.h"

#include "corvella/aircraft/airplane_file.h"
#include "corvella/ui/control_key_bar.h"
#include "pc/cp437.h"

namespace corvella {

using namespace pc::literals;

namespace {

// The box lines pass through _cp because they hold characters outside ASCII; the other lines are
// plain ASCII and need no conversion.
void showTitlePanel(pc::Console& console) {
    static constexpr std::string_view lines[] = {
        "   ╔═════════════════════════════════════════════════════════════════════╗"_cp,
        "   ║                                                                     ║"_cp,
        "   ║                          CORVELLA vers 4.1                          ║"_cp,
        "   ║                                                                     ║"_cp,
        "   ║             point to point aeroplane navigation program             ║"_cp,
        "   ║                                                                     ║"_cp,
        "   ╚═════════════════════════════════════════════════════════════════════╝"_cp,
        "                                   WARNING",
        "   THIS  PROGRAM  SHOULD  NOT BE USED AS A PRIMARY  SOURCE  OF  NAVIGATION ",
        "   INFORMATION. Although this program including its equations, algorithms, ",
        "   and data base have been extensively checked and tested, there is always ",
        "   the  possibility of an undetected bug,  an error in the data  base,  an ",
        "   incorrect waypoint being used, errors introduced by rounding, etc. This ",
        "   program  is intended for use in VFR flight planning and should never be ",
        "   substituted for approved charts and performance data. It is recommended ",
        "   that you print out and read the Users Manual before using this program. ",
        "   To print-out the Users Manual automatically: return to your DOS prompt,",
        "   turn on your printer with CTRL-P, then enter TYPE MANUAL4 <RET>.",
    };
    for (auto line : lines)
        console.printLine(line);
    // Printed without a line end, so the cursor stays behind the prompt while the wait runs.
    console.print("   <ESC> to pause...                                ...any key to continue");
}

// Waits for a key as long as 9001 empty polls of a millisecond last, in one wait that sleeps;
// <ESC> then holds the panel until one more key.
void waitOnTitlePanel(pc::Console& console) {
    constexpr int emptyPollsAllowed = 9001;
    // Only <ESC> leads to the second wait; whatever else comes back goes straight on to the
    // start-up files.
    pc::Key key = console.waitKeyFor(emptyPollsAllowed);
    if (key.is(pc::keys::escape)) console.waitAnyKey();
}

// What became of the start-up files: read, missing, or there but not readable (a figure that
// is no number, an item missing, a file too large to be one).
enum class StartupFiles { read, missing, unreadable };

// Only unreadable selects "could not be read"; any other value says "was not found", so the caller
// must not come here with read.
void explainMissingFiles(pc::Console& console, StartupFiles found) {
    console.clear();
    console.locate(12, 1);
    console.printLine("   The file DEFAULT.DAT, or the Airplane file (.APL) which it points to,");
    console.printLine(
        found == StartupFiles::unreadable
            ? "   could not be read.   Select the <L>ist option from the  PRIMARY DEFAULTS"
            : "   was not found.   Select the <L>ist option from the  PRIMARY DEFAULTS");
    console.printLine("   screen (the next screen).   Then select the <E>dit option and follow");
    console.printLine("   the  instructions  to create an Airplane  file or to  designate  one");
    console.print("   Airplane file as the Start-up (default) file  ...any key to continue");
    console.waitAnyKey();
}

} // namespace

Screen startProgram(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    pc::Console& console = machine.console;
    console.normal();
    console.clear();
    showTitlePanel(console);
    waitOnTitlePanel(console);

    // The defaults go in first, since the forecast flags set next would be lost under them.
    state.flags = PlannerFlags{};
    // A run started with a forecast plans with its winds from the start, and after a restart.
    if (planner.forecastWinds) {
        state.flags.forecastLoaded = true;
        state.flags.windToggle = "ON";
    }
    // Stays missing in two cases: there is no DEFAULT.DAT, or it names an airplane file whose
    // outcome is neither read nor damaged.
    StartupFiles found = StartupFiles::missing;
    if (auto item = readStartupFile(machine.disk)) {
        // The name is completed before it is used, so an item "cessna" looks for cessna.APL. It is
        // kept even when that file then fails to read.
        state.startupFileName = normaliseAirplaneFileName(*item);
        auto result = readAirplaneFile(machine.disk, state.startupFileName);
        if (result.outcome == ReadOutcome::read) {
            useAirplane(state, result.profile);
            found = StartupFiles::read;
        } else if (result.outcome == ReadOutcome::damaged) {
            found = StartupFiles::unreadable;
        }
    } else if (machine.disk.fileExists("DEFAULT.DAT")) {
        // The file is there but gave no item, which the explanation must not call "not found".
        found = StartupFiles::unreadable;
    }
    if (found != StartupFiles::read) explainMissingFiles(console, found);
    planner.controlKeyBar.reset();
    return Screen::enterPrimaryDefaults;
}

} // namespace corvella
