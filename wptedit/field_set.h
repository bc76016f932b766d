// The six texts of one user waypoint, and the two ways the editor lays them out: the entry line
// shown in the list and printed, and the quoted line of YOURDATA.DAT.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace wptedit {

enum class Field { identifier, latitude, longitude, variation, frequency, elevation };

inline constexpr std::array<Field, 6> allFields = {Field::identifier, Field::latitude,
                                                   Field::longitude,  Field::variation,
                                                   Field::frequency,  Field::elevation};

inline constexpr std::string_view noFrequency = "-----";

// A field set as it stands after a reset: everything empty but the frequency.
struct FieldSet {
    std::string identifier;
    std::string latitude;
    std::string longitude;
    std::string variation;
    std::string frequency{noFrequency};
    std::string elevation;

    std::string& operator[](Field field);
    const std::string& operator[](Field field) const;
    bool operator==(const FieldSet&) const = default;
};

// The longest text a field holds: identifier 7, latitude 8, longitude 9, variation 5,
// frequency 7, elevation 6.
std::size_t maximumLength(Field field);

// Stores text into the field, keeping only its first maximumLength(field) characters.
void storeField(FieldSet& fields, Field field, std::string_view text);

// Removes the leading blanks of every field and cuts it before its first inner blank.
void trimFields(FieldSet& fields);

// The width of the field's column in the entry line and in the file line.
std::size_t columnWidth(Field field);

// The field as it stands in its column: the identifier left-aligned and cut to 5, every other
// field right-aligned, an empty frequency as "-----". A value longer than its column is kept
// whole: only the identifier is ever cut.
std::string columnText(const FieldSet& fields, Field field);

// Identifier, latitude, longitude, variation, frequency and elevation in their columns, one
// blank between them: 35 characters for values that fit.
std::string buildEntryLine(const FieldSet& fields);

// The same columns as a line of YOURDATA.DAT without its line end: every field in double
// quotes, separated by commas; 47 characters for values that fit.
std::string buildFileLine(const FieldSet& fields);

// The fields of one line of YOURDATA.DAT, as the editor reads it: the line cut to 55
// characters, split at each quote-comma-quote, the elevation ended by the next quote. A field
// without its separator keeps its reset value. The fields are not trimmed.
FieldSet splitFileLine(std::string_view line);

} // namespace wptedit
