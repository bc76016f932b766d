// The checks and completions of typed values in the edit dialogs.
#include <gtest/gtest.h>

#include "wptedit/typed_fields.h"

namespace wptedit {
namespace {

struct CheckCase {
    Field field;
    std::string stored;
    TypedField verdict;
};

class CheckTypedField : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTypedField, GivesVerdict) {
    EXPECT_EQ(checkTypedField(GetParam().field, GetParam().stored), GetParam().verdict)
        << GetParam().stored;
}

constexpr auto ok = TypedField::accepted;
constexpr auto leaves = TypedField::leavesDialog;
constexpr auto refused = TypedField::refused;

// The cases stand in pairs around each limit. A "0" leaves the dialog where "00" is a valid
// identifier. The longitude "104.250" may have seven characters because its point is fourth, while
// "73.5001" has seven with its point third and is refused. "+155" fits three columns since the
// sign is not counted. "112.50" is one character too long for a frequency, but "112 5" counts as
// three, up to its blank. The zero byte needs the std::string with a length of 5, as a plain
// literal would end at it.
INSTANTIATE_TEST_SUITE_P(
    Fields, CheckTypedField,
    ::testing::Values(
        CheckCase{Field::identifier, "", leaves}, CheckCase{Field::identifier, "0", leaves},
        CheckCase{Field::identifier, "00", ok}, CheckCase{Field::identifier, "HOME", ok},
        CheckCase{Field::identifier, "ABCDEFG", ok}, CheckCase{Field::identifier, " HOME", refused},
        CheckCase{Field::identifier, "HO\"ME", refused},
        CheckCase{Field::identifier, "HOME\x1a", refused},
        CheckCase{Field::identifier, "HO\rME", refused},
        CheckCase{Field::identifier, std::string("HO\0ME", 5), refused},
        CheckCase{Field::identifier, "H\x1bME", refused},
        CheckCase{Field::identifier, "H\x82ME", ok}, // é is a letter of the PC's set
        CheckCase{Field::latitude, "", leaves}, CheckCase{Field::latitude, "0", leaves},
        CheckCase{Field::latitude, "41.2", ok}, CheckCase{Field::latitude, "41.230", ok},
        CheckCase{Field::latitude, "4123", refused}, CheckCase{Field::latitude, "4.123", refused},
        CheckCase{Field::latitude, " 41.2", refused},
        CheckCase{Field::latitude, "41.2301", refused}, // a seventh digit would be cut
        CheckCase{Field::latitude, "41.230 x", ok},     // trimming ends it at the blank
        CheckCase{Field::latitude, "41.\"30", refused}, CheckCase{Field::longitude, "", leaves},
        CheckCase{Field::longitude, "0", leaves}, CheckCase{Field::longitude, "73.5", ok},
        CheckCase{Field::longitude, "104.25", ok}, CheckCase{Field::longitude, "104.250", ok},
        CheckCase{Field::longitude, "7.5", refused}, CheckCase{Field::longitude, "10425", refused},
        CheckCase{Field::longitude, " 73.5", refused},
        CheckCase{Field::longitude, "73.5001", refused},
        CheckCase{Field::longitude, "104.2501", refused}, CheckCase{Field::variation, "", ok},
        CheckCase{Field::variation, "0", ok}, CheckCase{Field::variation, "+15", ok},
        CheckCase{Field::variation, "-15", ok}, CheckCase{Field::variation, "+155", ok},
        CheckCase{Field::variation, "15.5", refused}, CheckCase{Field::variation, " 15", refused},
        CheckCase{Field::variation, "1\x1a", refused}, CheckCase{Field::frequency, "", ok},
        CheckCase{Field::frequency, "112.5", ok}, CheckCase{Field::frequency, "112.50", refused},
        CheckCase{Field::frequency, "112 5", ok}, CheckCase{Field::frequency, " 112", refused},
        CheckCase{Field::frequency, "\x1a", refused}, CheckCase{Field::frequency, "12\"5", refused},
        CheckCase{Field::elevation, "", ok}, CheckCase{Field::elevation, "9999", ok},
        CheckCase{Field::elevation, "10000", refused},
        CheckCase{Field::elevation, "54\t", refused}));

// A minus sign stays, because it is part of the value. A lone "+" leaves an empty text, which
// completeTypedFields turns into 0 like a variation that was not typed.
TEST(WithoutPlusSign, RemovesOnlyALeadingPlus) {
    const std::pair<const char*, const char*> cases[] = {
        {"+15", "15"}, {"+155", "155"}, {"-15", "-15"}, {"15", "15"}, {"+", ""}, {"", ""}};
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(withoutPlusSign(typed), stored) << typed;
}

TEST(CompleteTypedFields, FillsPositionsToThreeDecimalsAndTheEmptyValues) {
    struct Case {
        FieldSet typed;
        FieldSet completed;
    };
    // The identifier is the same in each set and the elevation keeps its initial value, so the
    // comparison of whole sets also shows that completing leaves these two alone.
    auto fields = [](std::string lat, std::string lon, std::string var, std::string freq) {
        FieldSet set;
        set.identifier = "X";
        set.latitude = lat;
        set.longitude = lon;
        set.variation = var;
        set.frequency = freq;
        return set;
    };
    // The last case needs the trimming to come before the zeros: "41.2 5" is first cut to "41.2"
    // and then filled to "41.200". In the other order the blank and the 5 would take up places of
    // the decimals. The third and fourth cases show that a given variation and frequency are kept,
    // even when they equal the filled-in values.
    const Case cases[] = {
        {fields("41.2", "73.5", "", ""), fields("41.200", "73.500", "0", "-----")},
        {fields("41.23", "104.25", "15", "112.5"), fields("41.230", "104.250", "15", "112.5")},
        {fields("41.230", "104.250", "-5", "1"), fields("41.230", "104.250", "-5", "1")},
        {fields("41.", "104.", "0", "-----"), fields("41.000", "104.000", "0", "-----")},
        {fields("41.2 5", "73.5 x", "", ""), fields("41.200", "73.500", "0", "-----")},
    };
    for (const Case& c : cases) {
        // Completing works in place, so a copy is taken and the typed values remain for the
        // failure message.
        FieldSet result = c.typed;
        completeTypedFields(result);
        EXPECT_EQ(result, c.completed) << c.typed.latitude << " " << c.typed.longitude;
    }
}

// "5000" gives 500 because the fourth character is not read. A result of 0 does not tell a typed 0
// from an empty or unreadable text, and a minus sign gives a negative number, so callers have to
// check the range themselves.
TEST(LineNumberOf, ReadsTheFirstThreeCharactersAsAWholeNumber) {
    const std::pair<const char*, int> cases[] = {
        {"1", 1},  {"30", 30}, {"500", 500}, {"5000", 500}, {"", 0},   {"0", 0},  {"x", 0},
        {"3x", 0}, {"1.5", 0}, {"-1", -1},   {"-12", -12},  {" 7", 7}, {"+4", 4}, {"- 1", 0}};
    for (const auto& [typed, number] : cases)
        EXPECT_EQ(lineNumberOf(typed), number) << typed;
}

} // namespace
} // namespace wptedit
