#include "name_files.hpp"

#include "fields.hpp"

#include <algorithm>
#include <cctype>

namespace navdata {

namespace {

std::string upper(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string fitted(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The place is shortened, never the state.
std::string placeAndState(const Facility& f, size_t width) {
    if (f.state.empty()) return f.place;
    if (f.place.empty()) return f.state;
    std::string place =
        f.place.substr(0, width > f.state.size() + 2 ? width - f.state.size() - 2 : 0);
    while (!place.empty() && place.back() == ' ')
        place.pop_back();
    return place + ", " + f.state;
}

const char* regionOf(const Facility& f) {
    const double degreesWest = -parseDecimal(f.lon, "longitude");
    if (degreesWest >= westRegionFrom) return "WEST";
    if (degreesWest >= midRegionFrom) return "MID";
    return "EAST";
}

} // namespace

std::string nameLine(const Facility& facility) {
    std::string line = fitted(facility.ident, 5) + " " + fitted(facility.kind, 8) + " " +
                       fitted(facility.name, 32) + " ";
    line += placeAndState(facility, nameLineLimit - line.size());
    line = upper(line);
    if (line.size() > nameLineLimit) line.resize(nameLineLimit);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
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
        const std::string line = nameLine(*f) + "\r\n";
        files[regionOf(*f)] += line;
        files["US"] += line;
    }
    return files;
}

} // namespace navdata
