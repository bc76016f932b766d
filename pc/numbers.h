// Numbers as the PC programs type, read and show them.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// A typed number: optional sign, digits, optional point and fraction, optional exponent with
// "E" (or "e"), nothing else, no blanks inside. Only finite values of a 32-bit float count;
// anything else (letters after the number, "inf", "nan", hexadecimal, a value beyond the range
// of a float) is no number.
std::optional<float> parseNumber(std::string_view text);

// The numeric value of a text: its leading number (after leading blanks), 0 when it has none
// or when that number is not a finite float.
float numericValue(std::string_view text);

// Plain number text: a sign position ("-" or a blank), the value to 7 significant digits in
// fixed or exponent notation, then one blank. 95 gives " 95 ", 13/60 gives " .2166667 ".
std::string plainNumber(float value);

// A template of fields of "#" (with at most one "." each) filled with values: see the
// definition beside the function. Returns the printed text; printing stops after the text that
// follows the last value's field. A value too wide for its field is "%" and the value in the
// positions it needs ("%1000.0" in "###.#"); one of more than seven integer digits, which a
// float does not hold, is "%" and its plain number text ("%1E+10"): 14 positions at most. A
// value that is not finite fills its field with dashes ("---.-").
std::string numericFieldTemplate(std::string_view pattern, std::initializer_list<float> values);

// Rounding to a whole number: the integer part (floor) of x + 0.5, so a half rounds up.
float roundHalfUp(float x);

} // namespace pc
