#include "wptedit/entry.h"

#include <array>

namespace wptedit {

namespace {

constexpr std::size_t identifierKept = 5;

// The texts between the quotes of a line that is exactly six quoted fields joined by single
// commas, with nothing outside the quotes.
std::optional<std::array<std::string_view, 6>> quotedFields(std::string_view line) {
    std::array<std::string_view, 6> texts;
    std::size_t at = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            if (at >= line.size() || line[at] != ',') return std::nullopt;
            ++at;
        }
        if (at >= line.size() || line[at] != '"') return std::nullopt;
        std::size_t close = line.find('"', at + 1);
        if (close == std::string_view::npos) return std::nullopt;
        texts[i] = line.substr(at + 1, close - at - 1);
        at = close + 1;
    }
    if (at != line.size()) return std::nullopt;
    return texts;
}

std::string_view withoutBlanksAround(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool fieldsStandForLine(const FieldSet& fields, std::string_view line) {
    auto texts = quotedFields(line);
    if (!texts) return false;
    for (std::size_t i = 0; i < allFields.size(); ++i) {
        const Field field = allFields[i];
        const std::string_view text = withoutBlanksAround((*texts)[i]);
        const std::string_view value = fields[field];
        if (field == Field::identifier) {
            if (text.find(' ') != std::string_view::npos ||
                text.substr(0, identifierKept) != value.substr(0, identifierKept))
                return false;
        } else if (text != value || value.size() > columnWidth(field)) {
            return false;
        }
    }
    return true;
}

} // namespace

Entry readEntry(std::string_view line) {
    Entry entry{splitFileLine(line), std::nullopt};
    trimFields(entry.fields);
    if (!fieldsStandForLine(entry.fields, line)) entry.lineAsRead = std::string(line);
    return entry;
}

std::string fileLine(const Entry& entry) {
    return entry.lineAsRead ? *entry.lineAsRead : buildFileLine(entry.fields);
}

std::string entryLine(const Entry& entry) {
    return buildEntryLine(entry.fields);
}

} // namespace wptedit
