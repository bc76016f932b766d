// The print-outs that LPT1 collects one after another. An ordinary file LPT1 keeps nothing
// between two print-outs, so they are told apart by what the programs send:
//
//   print-out              first line                                   last lines
//   corvella FLIGHT PLAN   "  NAME ... *** FLIGHT PLAN *** ... A to B"  seven empty lines
//   corvella WIND TABLE    an empty line, "        WIND  TABLE"         six empty lines
//   wptedit list           " # IDENT   LAT    LON   VAR FREQ  ELEV"     its last entry
//   blankform, readview... their text                                   their text (a page
//                                                                       ends with a FF)
//   corvella ^C, ^E        ESC SI or ESC @; FF, or FF CR LF (print nothing)
//
// So a print-out begins at one of these first lines, or at the first line that prints
// something after six or more lines that print nothing. Lines that print nothing stay with the
// print-out before them (at the start of LPT1, with the one after). A form feed is a page break
// inside a print-out: forms and documents keep all their pages, and two of those that follow
// one another with nothing between them are one print-out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace print {

enum class PrintOutKind { flightPlan, windTable, waypointList, other };

struct PrintJob {
    std::size_t offset = 0;       // where it begins in LPT1
    std::string_view bytes;       // its bytes, a view into the bytes that were split
    bool startsCondensed = false; // condensed print is in force where it begins
    PrintOutKind kind = PrintOutKind::other;
};

// The print-outs in LPT1 order; none when nothing in the bytes prints.
std::vector<PrintJob> splitPrintJobs(std::string_view lpt1);

// The bytes that print the job on its own as the printer printed it, but from the top of a
// fresh sheet: condensed print first when it was in force, and no form feed before its first
// printed character.
std::string standalonePrintOut(const PrintJob& job);

} // namespace print
