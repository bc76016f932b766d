#include "print_jobs.h"

#include "printer_bytes.h"

#include <string>

namespace print {

namespace {

using namespace codes;

constexpr std::string_view flightPlanTitle = "*** FLIGHT PLAN ***";
constexpr std::string_view windTableTitle = "        WIND  TABLE\r\n";
constexpr std::string_view waypointListHeading = " # IDENT   LAT    LON   VAR FREQ  ELEV\r\n";
constexpr int emptyLinesAfterAPrintOut = 6;

// One line of the printer's input: its bytes up to and including the line feed that ends it
// (an ESC takes the byte after it, a line feed too, as the printer does).
struct InputLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool prints = false;
    bool condensedAtBegin = false;
};

std::vector<InputLine> inputLines(std::string_view bytes) {
    std::vector<InputLine> lines;
    bool condensed = false;
    InputLine line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (byte == escape) {
            if (i + 1 < bytes.size()) {
                auto command = static_cast<std::uint8_t>(bytes[++i]);
                if (command == shiftIn) condensed = true;
                if (command == '@') condensed = false;
            }
        } else if (leavesInk(byte)) {
            line.prints = true;
        }
        if (byte == lineFeed || i + 1 == bytes.size()) {
            line.end = i + 1;
            lines.push_back(line);
            line = {i + 1, i + 1, false, condensed};
        }
    }
    return lines;
}

// The characters a line prints, without its control bytes and escape codes.
std::string printedText(std::string_view line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        auto byte = static_cast<std::uint8_t>(line[i]);
        if (byte == escape)
            ++i;
        else if (printsAGlyph(byte))
            text += line[i];
    }
    return text;
}

// corvella's title line: two blanks and the airplane's name, the title, the route "A to B".
// (A blank form's title line holds the same title after "Airplane:".)
bool isFlightPlanTitle(std::string_view line) {
    std::string text = printedText(line);
    std::size_t title = text.find(flightPlanTitle);
    return text.starts_with("  ") && title != std::string::npos &&
           text.find(" to ", title + flightPlanTitle.size()) != std::string::npos;
}

PrintOutKind kindOfFirstLine(std::string_view line) {
    if (isFlightPlanTitle(line)) return PrintOutKind::flightPlan;
    if (line == windTableTitle) return PrintOutKind::windTable;
    if (line == waypointListHeading) return PrintOutKind::waypointList;
    return PrintOutKind::other;
}

} // namespace

std::vector<PrintJob> splitPrintJobs(std::string_view lpt1) {
    std::vector<InputLine> lines = inputLines(lpt1);
    auto text = [&](std::size_t n) {
        return lpt1.substr(lines[n].begin, lines[n].end - lines[n].begin);
    };
    std::vector<PrintJob> jobs;
    PrintJob job;
    bool jobPrints = false;
    int emptyLines = 0; // lines that print nothing since the last printed one or the job's start
    auto startJobAt = [&](std::size_t n) {
        if (!jobPrints) return; // what printed nothing goes with the print-out it precedes
        job.bytes = lpt1.substr(job.offset, lines[n].begin - job.offset);
        jobs.push_back(job);
        job = {lines[n].begin, {}, lines[n].condensedAtBegin, PrintOutKind::other};
        jobPrints = false;
        emptyLines = 0;
    };
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (!lines[n].prints) {
            bool windTableFollows = n + 1 < lines.size() && text(n + 1) == windTableTitle;
            if (windTableFollows) startJobAt(n);
            ++emptyLines;
            continue;
        }
        PrintOutKind kind = kindOfFirstLine(text(n));
        if (kind == PrintOutKind::flightPlan || kind == PrintOutKind::waypointList ||
            emptyLines >= emptyLinesAfterAPrintOut)
            startJobAt(n);
        if (!jobPrints) job.kind = kind;
        jobPrints = true;
        emptyLines = 0;
    }
    if (jobPrints) {
        job.bytes = lpt1.substr(job.offset);
        jobs.push_back(job);
    }
    return jobs;
}

std::string standalonePrintOut(const PrintJob& job) {
    std::string out = job.startsCondensed ? "\x1b\x0f" : "";
    bool printed = false;
    for (std::size_t i = 0; i < job.bytes.size(); ++i) {
        auto byte = static_cast<std::uint8_t>(job.bytes[i]);
        if (byte == escape && i + 1 < job.bytes.size()) {
            out += job.bytes.substr(i++, 2);
            continue;
        }
        if (leavesInk(byte)) printed = true;
        if (byte != formFeed || printed) out += job.bytes[i];
    }
    return out;
}

} // namespace print
