/*
 * Runs a program so that its failures end in an on-screen report and exit status 1, and finds the
 * data folder from the executable's own path.
 */
#include "pc/runtime.h"

#include <exception>
#include <string>
#include <system_error>

#include "pc/failure.h"

namespace pc {

std::filesystem::path ownExecutable() {
    std::error_code error;
    // A failed read gives an empty path instead of throwing.
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::filesystem::path driveBFolder() {
    return (ownExecutable().parent_path().parent_path() / "share" / "corvella").lexically_normal();
}

void showFailureReport(Console& console, std::string_view what) {
    console.normal();
    console.showCursor(true);
    console.setTextWindow(1, 24);
    console.clear();
    console.print("Program failure: ");
    console.print(what);
    console.lineEnd();
    console.print("Hit any key to return to system");
    console.waitAnyKey();
}

int runGuarded(Machine& machine, const Program& program) {
    std::string failure;
    try {
        program(machine);
        return 0;
    } catch (const ProgramExit& exit) {
        return exit.status;
    } catch (const Failure& error) {
        failure = error.what();
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Closes the port, if open, before the report waits for a key.
    machine.printer.endJob();
    try {
        // Leaving the program from this key wait still returns 1, not the exit's own status.
        showFailureReport(machine.console, failure);
    } catch (const ProgramExit&) {
    }
    return 1;
}

} // namespace pc
