// What the edit dialogs accept when a field or a line number is typed.
#pragma once

#include <string>
#include <string_view>

#include "pc/console.h"
#include "wptedit/field_set.h"

namespace wptedit {

// Line input at the cursor: every one-code key but Enter and Backspace is taken as typed (so
// that a control character reaches the field's check and is refused there) and echoed;
// Backspace removes the last character; Enter ends. Two-code keys are ignored. The text runs to
// column 80 of the row; a key beyond that sounds the bell.
std::string typeDialogLine(pc::Console& console);

enum class TypedField { accepted, leavesDialog, refused };

// The check of a field as stored (cut to its maximum length), before anything is trimmed:
// - identifier, latitude and longitude leave the dialog when empty or "0";
// - no field may begin with a blank;
// - the latitude has its point in the third place, the longitude in the third or fourth;
// - every value must fit its column, since no digit of it is ever cut: the latitude 6
//   characters, the longitude 6 with its point third and 7 with it fourth, the variation 3
//   (a leading "+" not counted), the frequency 5, the elevation 4 (up to the first inner blank,
//   where trimming cuts it); an identifier keeps its first 5 characters;
// - a double quote, a Ctrl-Z or any other control character would break the file's lines, so
//   no field may hold one.
TypedField checkTypedField(Field field, std::string_view stored);

// The variation as stored once accepted: without a leading "+".
std::string withoutPlusSign(std::string_view variation);

// Trims the typed fields (Edit asks them all untrimmed) and completes them: the latitude and
// the longitude get zeros up to their three decimals (DD.MMd), an empty variation becomes 0
// and an empty frequency "-----". The checks above make sure that no digit is cut.
void completeTypedFields(FieldSet& fields);

// A typed line number: its first 3 characters read as a whole number; any other text is 0.
int lineNumberOf(std::string_view typed);

} // namespace wptedit
