#include "corvella/shell/help_viewer.h"

#include <string>

#include "pc/disk.h"

namespace corvella {

namespace {

constexpr char formFeed = '\x0c';

bool startsWith(const std::string& line, char marker) {
    return !line.empty() && line.front() == marker;
}

// The marker gives way to a blank; the line keeps 78 characters after it.
std::string withMarkerBlanked(const std::string& line) {
    return " " + line.substr(1, 78);
}

// HELP4.OVL of the current directory, else of drive B:.
bool openHelpFile(const pc::Disk& disk, pc::TextLineReader& reader) {
    for (pc::Drive drive : {pc::Drive::current, pc::Drive::b})
        if (disk.fileExists("HELP4.OVL", drive) && reader.open(*disk.find("HELP4.OVL", drive)))
            return true;
    return false;
}

void drawBottomLine(pc::Console& console) {
    console.reverse();
    console.locate(25, 1);
    console.print("...any key to continue");
    console.moveToColumn(62);
    console.print("...<ESC>ape to quit");
    console.normal();
}

} // namespace

void showHelp(pc::Machine& machine) {
    pc::Console& console = machine.console;
    console.clear();
    pc::TextLineReader reader;
    if (!openHelpFile(machine.disk, reader)) {
        console.lineEnd();
        console.print("HELP4.OVL not found  ...any key to continue");
        console.waitAnyKey();
        return;
    }
    drawBottomLine(console);
    console.locate(1, 1);

    // Each line is shown when the next one has been read, so that the last line of a page can
    // wait at its end, without a line end, while the next line turns out to start a page.
    std::string previousLine;
    std::string currentLine;
    while (auto next = reader.next()) {
        previousLine = std::move(currentLine);
        currentLine = std::move(*next);
        if (startsWith(currentLine, '^')) {
            currentLine = withMarkerBlanked(currentLine);
            console.print(previousLine);
            if (console.waitAnyKey().is(pc::keys::escape)) return;
            console.lineEnd();
            continue;
        }
        if (startsWith(previousLine, formFeed)) previousLine = withMarkerBlanked(previousLine);
        if (console.pollKey().is(pc::keys::ctrlS)) console.waitAnyKey();
        if (!startsWith(previousLine, '.')) console.printLine(previousLine);
    }

    console.normal();
    console.locate(25, 1);
    console.print("...any key to return to program");
    console.blank(49);
    console.waitAnyKey();
}

} // namespace corvella
