// One entry of the list, and how it stands for its line of YOURDATA.DAT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wptedit/field_set.h"

namespace wptedit {

struct Entry {
    FieldSet fields; // trimmed
    // The line of YOURDATA.DAT the entry was read from, when its fields do not say all that the
    // line says (a separator or a quote missing, a value too long for its column, a value the
    // trimming cuts). Such a line is written back as it was read until the entry is edited, so
    // that a damaged line loses nothing more by being rewritten.
    std::optional<std::string> lineAsRead;

    bool operator==(const Entry&) const = default;
};

// The entry of one line of YOURDATA.DAT (without its line end). The line is kept unless it is
// six quoted fields joined by commas and nothing else, each of which is the trimmed field
// with blanks around it, short enough for its column; of the identifier only the first 5
// characters count, since the file holds no more of it.
Entry readEntry(std::string_view line);

// The line the entry writes, without its line end: the line as read when it was kept,
// otherwise the file line of its fields.
std::string fileLine(const Entry& entry);

// The entry line of its fields, as the list shows it and the printer prints it.
std::string entryLine(const Entry& entry);

} // namespace wptedit
