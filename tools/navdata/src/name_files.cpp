#include "name_files.hpp"

#include "fields.hpp"
#include "pc/letter_case.h"

#include <algorithm>
#include <cctype>

#include "formats/name_files.h"
#include "pc/blanks.h"

namespace navdata {

namespace {

std::string fitted(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The place is shortened, never the state.
std::string placeAndState(const Facility& f, size_t width) {
    if (f.state.empty()) return f.place;
    if (f.place.empty()) return f.state;
    const std::string place(pc::withoutTrailingBlanks(
        f.place.substr(0, width > f.state.size() + 2 ? width - f.state.size() - 2 : 0)));
    return place + ", " + f.state;
}

const char* regionOf(const Facility& f) {
    const double degreesWest = -parseDecimal(f.lon, "longitude");
    if (degreesWest >= westRegionFrom) return "WEST";
    if (degreesWest >= midRegionFrom) return "MID";
    return "EAST";
}

// A line end the name search would miss (formats/name_files.h) is moved on by blanks at the
// end of its line, or of the nearest earlier line that has room for them within the 77
// characters, to the first place of the next chunk where the search looks. The line ends in
// between move by as much; looking back no further than half a chunk keeps them clear of the
// chunk boundary before.
void appendLine(std::string& file, const std::string& line) {
    file += line;
    if (formats::lineEndIsMissed(file.size())) {
        const size_t blanks = formats::firstLineEndSearchedFrom + 1 -
                              (file.size() + 1) % formats::nameSearchChunkSize;
        size_t end = file.size();
        size_t start = end - line.size();
        while (end - start + blanks > nameLineLimit) {
            if (start <= 2 || file.size() - start > formats::nameSearchChunkSize / 2)
                throw Refusal("no line of a name file has room for the blanks that move a line "
                              "end off a chunk boundary of the name search");
            end = start - 2;
            const size_t before = file.rfind("\r\n", end - 1);
            start = before == std::string::npos ? 0 : before + 2;
        }
        file.insert(end, blanks, ' ');
    }
    file += "\r\n";
}

} // namespace

std::string nameLine(const Facility& facility) {
    std::string line = fitted(facility.ident, 5) + " " + fitted(facility.kind, 8) + " " +
                       fitted(facility.name, 32) + " ";
    line += placeAndState(facility, nameLineLimit - line.size());
    line = pc::upperCase(line);
    if (line.size() > nameLineLimit) line.resize(nameLineLimit);
    return std::string(pc::withoutTrailingBlanks(line));
}

std::map<std::string, std::string> nameFiles(const std::vector<Facility>& facilities) {
    std::vector<const Facility*> sorted;
    for (const Facility& f : facilities)
        sorted.push_back(&f);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Facility* a, const Facility* b) {
        return a->ident != b->ident ? a->ident < b->ident : a->kind < b->kind;
    });
    std::map<std::string, std::string> files{{"WEST", ""}, {"MID", ""}, {"EAST", ""}, {"US", ""}};
    for (const Facility* f : sorted) {
        const std::string line = nameLine(*f);
        appendLine(files[regionOf(*f)], line);
        appendLine(files["US"], line);
    }
    return files;
}

} // namespace navdata
