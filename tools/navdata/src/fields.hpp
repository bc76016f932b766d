// The fixed-width fields of the navaid and airport records, and the checks that keep a value
// the field cannot hold out of the files.
#pragma once

#include <stdexcept>
#include <string>

namespace navdata {

// A value that the record layout cannot hold truthfully.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Strict number texts: an optional minus sign, digits, and for decimals an optional point with
// digits. Anything else (blanks, exponents, "inf") is refused.
double parseDecimal(const std::string& text, const char* what);
int parseInteger(const std::string& text, const char* what);

// The identifier field of an airport record. An airport published as "K" and three letters is
// stored under the three letters and a blank, as the lookup sets such a K aside.
std::string airportIdentField(const std::string& published);
std::string navaidIdentField(const std::string& published);

// DDMMd and DDDMMd, rounded to the tenth of a minute (a half rounding up), north and west only.
std::string latitudeField(double latitudeDeg);
std::string longitudeField(double longitudeEastDeg);

// Whole degrees, west positive, right-justified in three characters.
std::string variationField(int variation);

// Four characters. A VHF frequency on a 100 kHz step is written without its leading "1" with
// the point third (115.30 gives 15.3); one on a 50 kHz step, which that form cannot hold, is
// written as its four digits after the leading "1" without a point (117.95 gives 1795, 108.05
// gives 0805), so no shortened and therefore wrong frequency is ever shown. An NDB frequency
// is its whole kilohertz, left-justified.
std::string frequencyField(const std::string& kind, const std::string& frequency);

// Feet, right-justified in four characters; -999 to 9999 (a minus sign takes one character).
std::string elevationField(int feet);

bool isVhfKind(const std::string& kind);

} // namespace navdata
