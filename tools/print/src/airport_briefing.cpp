/*
 * Turns the airports among a plan's fixes into blocks of text and spreads the blocks over the map
 * page and the pages after it. The details file is read first into a source that holds either the
 * file or the reason there is none; the briefing is built from that source and the plan, and the
 * layout from the briefing. Missing or damaged details become notes and warnings, so the rest of
 * the page can still be printed. The blocks must be made with the column width that
 * briefingColumnWidth gives for the layout's width, or the two columns do not line up.
 */
#include "airport_briefing.h"

#include "text_lines.h"

#include "pc/cp437.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace print {

namespace {

enum class Role { departure, destination, both, enRoute };

// The frequencies a pilot of a light aeroplane calls on, in the order they are listed, by the
// types the details file gives them.
struct ShownFrequency {
    std::string_view type;
    std::string_view shownAs;
};
// The order here is the order on the page. Types are compared exactly, and two types may share one
// shown name.
constexpr std::array<ShownFrequency, 6> shownFrequencies = {{{"TWR", "TWR"},
                                                             {"GND", "GND"},
                                                             {"ATIS", "ATIS"},
                                                             {"CTAF", "CTAF"},
                                                             {"UNIC", "UNICOM"},
                                                             {"UNICOM", "UNICOM"}}};

// Of the two columns of blocks on a line, the blanks between them.
constexpr std::size_t columnGap = 3;

// Three decimals whatever the value, so 122.8 is shown as 122.800.
std::string megahertz(float mhz) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(mhz));
    return text;
}

std::string roleText(Role role) {
    switch (role) {
    case Role::departure:
        return "departure";
    case Role::destination:
        return "destination";
    case Role::both:
        return "departure and destination";
    case Role::enRoute:
        break;
    }
    return "en route";
}

// Without a length the width is left out too; without a width a question mark stands in, as in
// "5000 x ? ft".
std::string runwaySize(const formats::RunwayDetails& runway) {
    if (!runway.lengthFt) return "length not known";
    return std::to_string(*runway.lengthFt) + " x " +
           (runway.widthFt ? std::to_string(*runway.widthFt) : std::string("?")) + " ft";
}

void addRunways(std::vector<std::string>& lines, const formats::AirportDetails& airport,
                std::size_t width) {
    if (airport.runways.empty()) {
        lines.push_back("  no open runway listed");
        return;
    }
    std::size_t endsWidth = 0, sizeWidth = 0;
    // The ends and the figures in columns; a size not known is said in words beside them.
    for (const formats::RunwayDetails& r : airport.runways) {
        // The 1 is for the slash. It is counted for a runway with one end as well, so the column
        // can be a little wide but not too narrow.
        endsWidth = std::max(endsWidth, r.lowEnd.size() + 1 + r.highEnd.size());
        if (r.lengthFt) sizeWidth = std::max(sizeWidth, runwaySize(r).size());
    }
    for (const formats::RunwayDetails& r : airport.runways) {
        std::string ends = r.highEnd.empty() ? r.lowEnd : r.lowEnd + "/" + r.highEnd;
        std::string size = runwaySize(r);
        // Sizes are aligned on the right: in a column of 14, "5000 x 75 ft" gets 2 blanks before
        // it. "length not known" has 16 characters and may be longer than the column, and without
        // the min the unsigned subtraction would wrap to a huge count.
        std::string line = "  RWY " + padded(ends, endsWidth) + "  " +
                           std::string(sizeWidth - std::min(sizeWidth, size.size()), ' ') + size +
                           "  " + (r.surface.empty() ? "" : r.surface + "  ") +
                           (r.lighted ? "lighted" : "not lighted");
        if (widthOf(line) <= width)
            lines.push_back(line);
        else
            addWrapped(lines, line.substr(2), width, "  ");
    }
}

void addFrequencies(std::vector<std::string>& lines, const formats::AirportDetails& airport,
                    const std::string& ident, std::size_t width) {
    std::vector<std::string> shown, others;
    // Going through the table outside and the airport's frequencies inside gives the table's
    // order, with the frequencies of one type joined in one entry, as in "TWR 118.300, 120.500".
    for (const ShownFrequency& kind : shownFrequencies) {
        std::string entry;
        for (const formats::FrequencyDetails& f : airport.frequencies)
            if (f.type == kind.type)
                entry +=
                    (entry.empty() ? std::string(kind.shownAs) + " " : ", ") + megahertz(f.mhz);
        if (!entry.empty()) shown.push_back(entry);
    }
    // Types outside the table are named once each, in the file's order and without their
    // frequencies; the line built from them below tells the reader which command shows the rest.
    for (const formats::FrequencyDetails& f : airport.frequencies) {
        bool listed = std::any_of(shownFrequencies.begin(), shownFrequencies.end(),
                                  [&](const ShownFrequency& kind) { return f.type == kind.type; });
        if (!listed && std::find(others.begin(), others.end(), f.type) == others.end())
            others.push_back(f.type);
    }
    if (shown.empty() && others.empty()) {
        lines.push_back("  no frequency listed");
        return;
    }
    addFlowing(lines, shown, "  ", width);
    if (others.empty()) return;
    std::string list;
    for (const std::string& type : others)
        list += (list.empty() ? "" : ", ") + type;
    addWrapped(lines,
               std::string(shown.empty() ? "only " : "also ") + list + ": corvella-navdata info " +
                   ident,
               width, "  ");
}

std::vector<std::string> blockOf(const std::string& ident, Role role,
                                 const formats::AirportDetails* airport, std::size_t width) {
    std::vector<std::string> lines;
    // A null airport means that the details file has no matching record; the block is then one
    // sentence, with no runways or frequencies.
    if (!airport) {
        addWrapped(lines, ident + " " + roleText(role) + ": not in AIRPORTS.INF", width);
        return lines;
    }
    addWrapped(lines, ident + " " + roleText(role) + ": " + airport->name, width);
    addRunways(lines, *airport, width);
    addFrequencies(lines, *airport, ident, width);
    return lines;
}

// Judges by the print-out alone, for a fix that has no known kind: an elevation is printed, and
// the frequency is blank or dashes.
bool looksLikeAnAirport(const PrintedFix& fix) {
    return (fix.frequency.empty() || fix.frequency == "-----") && !fix.elevation.empty();
}

// The rows of blocks side by side, two to a row, the left one padded to its column; a blank
// line between rows.
std::vector<std::vector<std::string>> rowsOf(const std::vector<std::vector<std::string>>& blocks,
                                             std::size_t width) {
    const std::size_t column = briefingColumnWidth(width);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
        const std::vector<std::string>& left = blocks[i];
        // A named empty block, so that the reference below can stand for a missing right block
        // when the number of blocks is odd.
        const std::vector<std::string> none;
        const std::vector<std::string>& right = i + 1 < blocks.size() ? blocks[i + 1] : none;
        std::vector<std::string>& row = rows.emplace_back();
        for (std::size_t k = 0; k < std::max(left.size(), right.size()); ++k) {
            std::string line = k < left.size() ? left[k] : "";
            // The left part is padded even where the left block has run out of lines, which keeps
            // the right block in its column. At width 80 the column is 38, so the right block
            // starts after 41 characters.
            if (k < right.size()) line = padded(line, column + columnGap) + right[k];
            row.push_back(line);
        }
    }
    return rows;
}

std::size_t heightOf(const std::vector<std::vector<std::string>>& rows) {
    // One blank line between rows, as addRows puts them: rows of 5 and 4 lines take 10. The two
    // functions must agree, since the choice of layout rests on this height.
    std::size_t height = rows.empty() ? 0 : rows.size() - 1;
    for (const std::vector<std::string>& row : rows)
        height += row.size();
    return height;
}

void addRows(std::vector<std::string>& lines, const std::vector<std::vector<std::string>>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) lines.emplace_back();
        lines.insert(lines.end(), rows[i].begin(), rows[i].end());
    }
}

} // namespace

std::size_t briefingColumnWidth(std::size_t width) {
    // The test keeps the unsigned subtraction from wrapping when the width is no more than the
    // gap. A width of 80 gives (80 - 3) / 2 = 38.
    return width > columnGap ? (width - columnGap) / 2 : 1;
}

AirportDetailsSource readAirportDetails(const pc::Disk& disk) {
    AirportDetailsSource source;
    const std::string name(formats::airportDetailsFileName);
    // Drive B: is taken without looking there; if the file is not on it either, the read below
    // fails and that case is sorted out then.
    const pc::Drive drive = disk.find(name, pc::Drive::current) ? pc::Drive::current : pc::Drive::b;
    source.place = drive == pc::Drive::current ? "the current folder" : "drive B:";
    std::error_code error;
    std::optional<std::string> text = disk.readFile(name, drive, airportDetailsLimit, error);
    // A failed read alone does not tell a missing file from one that cannot be read, so the disk
    // is asked again. A missing file gets a problem for the page but no warning, while an unusable
    // one gets both.
    if (!text && !disk.find(name, drive)) {
        source.heading = "AIRPORTS.INF is in neither the current folder nor on drive B:";
        source.problem = "No runways or frequencies: AIRPORTS.INF is missing. Get it with "
                         "corvella-navdata update --ourairports OURAIRPORTS-FOLDER";
        return source;
    }
    std::string fault;
    if (!text) {
        fault = error.message();
    } else {
        try {
            // If the constructor throws, the optional stays empty, and an empty file is what
            // airportBriefing takes as the sign to show the problem instead of blocks.
            source.file.emplace(std::move(*text));
            source.heading = "runways and frequencies from AIRPORTS.INF of " + source.place;
            return source;
        } catch (const std::runtime_error& e) {
            fault = e.what();
        }
    }
    source.heading = "AIRPORTS.INF of " + source.place + " cannot be used";
    source.problem = "No runways or frequencies: AIRPORTS.INF of " + source.place +
                     " cannot be used (" + fault + ").";
    source.warning = (disk.folder(drive) / name).string() + " cannot be used: " + fault;
    return source;
}

// places must hold one entry for each fix of the plan, in the same order, because both are read
// with the same index.
AirportBriefing airportBriefing(const FlightPlanPrintOut& plan, const std::vector<FixPlace>& places,
                                const AirportDetailsSource& source, std::size_t columnWidth) {
    AirportBriefing briefing;
    briefing.heading = source.heading;
    // Each airport once, under its first role: the departure, the destination, then en route.
    std::vector<std::size_t> order;
    // With four fixes the order becomes 0, 3, 1, 2, so position n in it, not the fix's own index,
    // decides the role below. A plan of one fix gives 0 twice, and an airport met again is skipped
    // through the listed keys.
    if (!plan.fixes.empty()) order = {0, plan.fixes.size() - 1};
    for (std::size_t i = 1; i + 1 < plan.fixes.size(); ++i)
        order.push_back(i);
    std::vector<std::pair<std::string, char>> listed;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::size_t i = order[n];
        const PrintedFix& fix = plan.fixes[i];
        const std::string ident = pc::cp437ToUtf8(fix.name);
        if (places[i].kind != FixKind::airport) {
            // A fix of another known kind is passed over in silence. One with no known kind is
            // noted if it looks like an airport, and this alone is enough for a box on the map
            // page.
            if (places[i].kind || !looksLikeAnAirport(fix)) continue;
            briefing.anyAirport = true;
            briefing.notes.push_back(ident + ": the data files hold no airport " + ident +
                                     " where the print-out has it, so its runways and "
                                     "frequencies are not shown.");
            continue;
        }
        briefing.anyAirport = true;
        // The name alone is not the key: the same name from another airport file counts as another
        // airport.
        const std::pair<std::string, char> key{fix.name, places[i].airportFile};
        if (std::find(listed.begin(), listed.end(), key) != listed.end()) continue;
        listed.push_back(key);
        // Without a details file no blocks are made, but the loop goes on, since later fixes may
        // still add notes.
        if (!source.file) continue;
        // For a plan from A by B back to A, the first A gets both roles here, and the last A is
        // then skipped as already listed, leaving one block among the ends.
        const bool both = n == 0 && plan.fixes.size() > 1 && plan.fixes.back().name == fix.name &&
                          places.back().kind == FixKind::airport &&
                          places.back().airportFile == places[i].airportFile;
        const Role role = n == 0   ? (both ? Role::both : Role::departure)
                          : n == 1 ? Role::destination
                                   : Role::enRoute;
        std::vector<formats::AirportDetails> found;
        try {
            found = source.file->find(fix.name);
        } catch (const std::runtime_error& e) {
            // Damaged details cost one airport its block; the loop goes on with the others.
            briefing.notes.push_back("The details of " + ident + " in AIRPORTS.INF of " +
                                     source.place + " are damaged (" + e.what() + ").");
            briefing.warnings.push_back("AIRPORTS.INF of " + source.place + ": " + e.what());
            continue;
        }
        // The name may bring back several records; the one from the same airport file as the
        // placed fix is wanted. If there is none, blockOf gets a null pointer and says so.
        auto airport = std::find_if(found.begin(), found.end(),
                                    [&](const auto& a) { return a.file == places[i].airportFile; });
        (role == Role::enRoute ? briefing.enRoute : briefing.ends)
            .push_back(
                blockOf(ident, role, airport == found.end() ? nullptr : &*airport, columnWidth));
    }
    // Put in front once for the whole plan, so the reason comes before the notes on single fixes.
    if (briefing.anyAirport && !source.file)
        briefing.notes.insert(briefing.notes.begin(), source.problem);
    if (briefing.anyAirport && !source.warning.empty()) briefing.warnings.push_back(source.warning);
    return briefing;
}

BriefingLayout layOutBriefing(const AirportBriefing& briefing, std::size_t width,
                              std::size_t mapPageLines, std::size_t pageLines) {
    BriefingLayout layout;
    if (!briefing.anyAirport) return layout;
    layout.heading = briefing.heading;
    std::vector<std::string> notes;
    for (const std::string& note : briefing.notes)
        addWrapped(notes, note, width);
    // Ends and airports en route are paired in one list here, so a single block at the ends shares
    // its row with the first airport en route.
    std::vector<std::vector<std::string>> all = briefing.ends;
    all.insert(all.end(), briefing.enRoute.begin(), briefing.enRoute.end());
    const std::vector<std::vector<std::string>> rows = rowsOf(all, width);
    // With no airport en route there is nothing to move to another page, so the rows go on the map
    // page even when they take more than mapPageLines.
    if (heightOf(rows) + notes.size() <= mapPageLines || briefing.enRoute.empty()) {
        addRows(layout.onMapPage, rows);
        layout.onMapPage.insert(layout.onMapPage.end(), notes.begin(), notes.end());
        return layout;
    }
    // Page by page, a row never split unless it is longer than a page.
    std::vector<std::string> page;
    // The airports en route are paired afresh without the ends, so the rows can differ from those
    // measured above.
    for (const std::vector<std::string>& row : rowsOf(briefing.enRoute, width)) {
        // The 1 is the blank line before the row. With 50 lines to a page, 30 used and a row of
        // 20, the sum is 51 and the row starts a new page, without a blank line at its top.
        if (!page.empty() && page.size() + 1 + row.size() > pageLines)
            layout.following.push_back(std::exchange(page, {}));
        if (!page.empty()) page.emplace_back();
        for (const std::string& line : row) {
            // Reached in the middle of a row only when the row is longer than a page, since the
            // test above has made room for shorter ones.
            if (page.size() == pageLines) layout.following.push_back(std::exchange(page, {}));
            page.push_back(line);
        }
    }
    if (!page.empty()) layout.following.push_back(std::move(page));

    addRows(layout.onMapPage, rowsOf(briefing.ends, width));
    layout.onMapPage.insert(layout.onMapPage.end(), notes.begin(), notes.end());
    const std::size_t count = briefing.enRoute.size();
    // This sentence counts the following pages, so it must be made after the last of them has been
    // added.
    addWrapped(layout.onMapPage,
               (count == 1 ? std::string("The airport en route follows")
                           : "The " + std::to_string(count) + " airports en route follow") +
                   (layout.following.size() == 1
                        ? " on the next page."
                        : " on the next " + std::to_string(layout.following.size()) + " pages."),
               width);
    return layout;
}

} // namespace print
