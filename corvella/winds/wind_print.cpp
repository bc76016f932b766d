/*
 * Sends the wind table to the printer line by line: a heading, the used entries and six blank
 * lines. The first failed line stops the rest, but the job is ended either way before the result
 * is returned.
 */
#include "corvella/winds/wind_print.h"

#include <string>

#include "pc/numbers.h"

namespace corvella {

namespace {

constexpr std::size_t directionColumn = 13;

std::string printedEntry(const WindEntry& entry) {
    std::string line = "   " + entry.station;
    // Filling to 12 characters makes the direction start in column 13.
    if (line.size() < directionColumn - 1) line.resize(directionColumn - 1, ' ');
    return line + directionDigits(entry.direction) +
           pc::numericFieldTemplate("       ###", {entry.velocity});
}

} // namespace

bool printWindTable(pc::Printer& printer, const WindTable& table) {
    bool ok = printer.printLine() && printer.printLine("        WIND  TABLE") &&
              printer.printLine() && printer.printLine("  IDENT  DIRECTION  VELOCITY");
    for (int number = 1; ok && number <= table.count(); ++number)
        ok = printer.printLine(printedEntry(table.entry(number)));
    for (int i = 0; ok && i < 6; ++i)
        ok = printer.printLine();
    printer.endJob();
    return ok;
}

} // namespace corvella
