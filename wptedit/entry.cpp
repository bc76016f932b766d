/*
 * Turns a file line into an entry and back without losing what the fields cannot hold. Reading
 * splits and trims the line, then compares the result with the line; on a difference the line
 * itself is kept, and writing prefers it.
 */
#include "wptedit/entry.h"

#include "pc/blanks.h"
#include "pc/quoted_fields.h"

namespace wptedit {

namespace {

constexpr std::size_t identifierKept = 5;

bool fieldsStandForLine(const FieldSet& fields, std::string_view line) {
    auto texts = pc::quotedFields<6>(line);
    if (!texts) return false;
    // One index serves both lists, so allFields must follow the order of the fields in the file.
    for (std::size_t i = 0; i < allFields.size(); ++i) {
        const Field field = allFields[i];
        const std::string_view text = pc::withoutBlanksAround((*texts)[i]);
        const std::string_view value = fields[field];
        // ABCDEFG still matches the value ABCDE, but a blank inside the identifier forces the line
        // to be kept.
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
    // Trimming must come before the check, which compares against trimmed values.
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
