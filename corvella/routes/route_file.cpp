/*
 * Turns route files into waypoint identifiers and back. Loading passes the content through
 * routeFileItems, which returns at most 20 texts, and takeLoadedItems puts them into the slots
 * from 1 on. Saving writes one line per waypoint, with quotes where the reader would otherwise
 * lose or change the identifier.
 */
#include "corvella/routes/route_file.h"

#include "pc/blanks.h"
namespace corvella {

namespace {

constexpr char endOfData = '\x1A';

bool isLineEnd(char ch) {
    return ch == '\r' || ch == '\n';
}

// Control bytes other than the line ends, dropped before the items are read, so that the
// blanks they stood between are skipped and cut as every blank is.
std::string withoutControls(std::string_view content) {
    std::string text(content);
    // The cast matters where char is signed: bytes above 127 would count as negative and be
    // dropped too.
    std::erase_if(text,
                  [](char ch) { return static_cast<unsigned char>(ch) < 32 && !isLineEnd(ch); });
    return text;
}

std::string withoutQuotes(std::string text) {
    std::erase_if(text, [](char ch) { return ch == '"'; });
    return text;
}

} // namespace

std::string routeFileNameToLoad(std::string_view typed) {
    std::string name(typed);
    if (name.find(".RTE") == std::string::npos) name += ".RTE";
    return name;
}

std::string routeFileNameToSave(std::string_view typed) {
    // The name is cut to eight characters before the extension: "CROSSCOUNTRY" becomes
    // "CROSSCOU.RTE".
    return std::string(typed.substr(0, 8)) + ".RTE";
}

std::string loadedIdent(std::string_view item) {
    std::string ident(item);
    // Five characters stay as they are; any other length is filled or cut to four, so "AB" gains
    // two blanks and "ABCDEF" becomes "ABCD".
    ident.resize(item.size() == 5 ? 5 : 4, ' ');
    return ident;
}

std::vector<std::string> routeFileItems(std::string_view fileContent) {
    // Without an end mark, find gives npos and substr takes the whole content.
    const std::string text = withoutControls(fileContent.substr(0, fileContent.find(endOfData)));
    std::string_view content = text;
    std::vector<std::string> items;
    std::size_t pos = 0;
    while (items.size() < static_cast<std::size_t>(Route::maxWaypoints)) {
        // Blank lines are skipped and make no item, but an empty place between two commas does:
        // "ABC,,DEF" gives three items.
        while (pos < content.size() && (content[pos] == ' ' || isLineEnd(content[pos])))
            ++pos;
        if (pos >= content.size()) break;
        std::string item;
        if (content[pos] == '"') {
            std::size_t end = pos + 1;
            while (end < content.size() && content[end] != '"' && !isLineEnd(content[end]))
                ++end;
            // Blanks inside the quotes are kept, while an unquoted item loses its trailing ones. A
            // missing closing quote ends the item at the line end.
            item = std::string(content.substr(pos + 1, end - pos - 1));
            pos = end;
            if (pos < content.size() && content[pos] == '"') ++pos;
            // What follows the closing quote up to the comma or the line end is not part of it.
            while (pos < content.size() && content[pos] != ',' && !isLineEnd(content[pos]))
                ++pos;
        } else {
            std::size_t start = pos;
            while (pos < content.size() && content[pos] != ',' && !isLineEnd(content[pos]))
                ++pos;
            item = pc::withoutTrailingBlanks(content.substr(start, pos - start));
        }
        if (pos < content.size() && content[pos] == ',') ++pos;
        items.push_back(withoutQuotes(std::move(item)));
    }
    return items;
}

void takeLoadedItems(Route& route, const std::vector<std::string>& items) {
    // Takes at most 20 items, the number of slots after slot 0. Each filled slot is reset first,
    // so no position or frequency of an earlier waypoint stays with the new identifier.
    for (std::size_t i = 0; i < items.size(); ++i) {
        route.waypoints[i + 1] = Waypoint{};
        route.waypoints[i + 1].ident = loadedIdent(items[i]);
    }
    route.count = static_cast<int>(items.size());
}

std::string routeFileLine(const Waypoint& waypoint) {
    const std::string name(pc::withoutTrailingBlanks(waypoint.identPrefix + waypoint.ident));
    // A prefixed slot was a four-character identifier before the lookup set its K aside.
    const std::string held =
        waypoint.identPrefix.empty() ? loadedIdent(waypoint.ident) : loadedIdent(name);
    // Compares what a reload would give with what is held. "ABC" followed by two blanks would come
    // back with only one, so it is written in quotes at its full five characters.
    if (loadedIdent(name) != held) return '"' + held + '"';
    // An unquoted empty name would be skipped as a blank line and move the later waypoints up one
    // slot; a leading blank would be lost, and a comma would split the name.
    if (name.empty() || name.front() == ' ' || name.find(',') != std::string::npos)
        return '"' + name + '"';
    return name;
}

std::string routeFileContent(const Route& route) {
    std::string content;
    for (int slot = 1; slot <= route.count && slot <= Route::maxWaypoints; ++slot)
        content += routeFileLine(route.waypoints[slot]) + "\r\n";
    return content;
}

} // namespace corvella
