/*
 * Converts the six fields between their stored texts, the entry line and the file line.
 * splitFileLine takes a file line apart and storeField cuts each part to the length its field may
 * hold; trimFields drops blanks, and columnText pads the values for both buildEntryLine and
 * buildFileLine. Two widths apply to each field: the longest text it holds, and its column, which
 * is two characters narrower.
 */
#include "wptedit/field_set.h"

#include "pc/blanks.h"

namespace wptedit {

namespace {

constexpr std::string_view separator = "\",\"";
constexpr std::size_t longestLineKept = 55;
constexpr std::size_t restKept = 49;
constexpr std::size_t trimWorkingLength = 9;

} // namespace

std::string& FieldSet::operator[](Field field) {
    switch (field) {
    case Field::identifier:
        return identifier;
    case Field::latitude:
        return latitude;
    case Field::longitude:
        return longitude;
    case Field::variation:
        return variation;
    case Field::frequency:
        return frequency;
    case Field::elevation:
        break;
    }
    return elevation;
}

const std::string& FieldSet::operator[](Field field) const {
    // The cast only reuses the switch above: nothing is written here, and the reference goes back
    // out as const.
    return const_cast<FieldSet&>(*this)[field];
}

std::size_t maximumLength(Field field) {
    switch (field) {
    case Field::identifier:
        return 7;
    case Field::latitude:
        return 8;
    case Field::longitude:
        return 9;
    case Field::variation:
        return 5;
    case Field::frequency:
        return 7;
    case Field::elevation:
        break;
    }
    return 6;
}

void storeField(FieldSet& fields, Field field, std::string_view text) {
    fields[field] = std::string(text.substr(0, maximumLength(field)));
}

void trimFields(FieldSet& fields) {
    for (Field field : allFields) {
        // Leading blanks count towards the lengths: a latitude read as four blanks and 40.000 is
        // stored as its first eight characters, and trimming then leaves 40.0.
        std::string_view text =
            pc::withoutLeadingBlanks(std::string_view(fields[field]).substr(0, trimWorkingLength));
        // Without an inner blank find gives npos, and substr keeps the whole text.
        text = text.substr(0, text.find(' '));
        storeField(fields, field, std::string(text));
    }
}

std::size_t columnWidth(Field field) {
    switch (field) {
    case Field::identifier:
        return 5;
    case Field::latitude:
        return 6;
    case Field::longitude:
        return 7;
    case Field::variation:
        return 3;
    case Field::frequency:
        return 5;
    case Field::elevation:
        break;
    }
    return 4;
}

std::string columnText(const FieldSet& fields, Field field) {
    std::size_t width = columnWidth(field);
    std::string text = fields[field];
    if (field == Field::identifier) {
        // resize both pads and cuts: "AB" gets three blanks, "ABCDEFG" becomes "ABCDE".
        text.resize(width, ' ');
        return text;
    }
    if (field == Field::frequency && text.empty()) text = noFrequency;
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string buildEntryLine(const FieldSet& fields) {
    std::string line;
    for (Field field : allFields) {
        if (field != Field::identifier) line += ' ';
        line += columnText(fields, field);
    }
    return line;
}

std::string buildFileLine(const FieldSet& fields) {
    std::string line = "\"";
    for (Field field : allFields) {
        if (field != Field::identifier) line += separator;
        line += columnText(fields, field);
    }
    return line + "\"";
}

FieldSet splitFileLine(std::string_view line) {
    FieldSet fields;
    std::string_view rest = line.substr(0, longestLineKept);
    // The opening quote is dropped only when there is a separator. A line without one leaves the
    // first five fields at their reset values.
    if (rest.find(separator) != std::string_view::npos) rest = rest.substr(1, restKept);
    for (Field field : {Field::identifier, Field::latitude, Field::longitude, Field::variation,
                        Field::frequency}) {
        auto at = rest.find(separator);
        // Once one search fails the later ones fail too, because rest no longer changes.
        if (at == std::string_view::npos) continue;
        storeField(fields, field, rest.substr(0, at));
        rest = rest.substr(at + separator.size(), restKept);
    }
    auto quote = rest.find('"');
    if (quote != std::string_view::npos)
        storeField(fields, Field::elevation, rest.substr(0, quote));
    return fields;
}

} // namespace wptedit
