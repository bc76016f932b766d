/*
 * Turns published texts and numbers into the fixed-width fields of a record, or throws Refusal.
 * The parsers accept plain numbers only; the encoders check the range first and format afterwards,
 * because the formatting widths are minimums and a value too large would lengthen the field and
 * shift those behind it. The results are ready to be joined end to end.
 */
#include "fields.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "formats/navigation_files.h"

namespace navdata {

namespace {

// An empty range is false, which is how "", "-", ".5" and "5." come to be refused.
bool allDigits(const std::string& text, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// Also cuts a text longer than the width, so callers must check the length first.
std::string padRight(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string rightJustified(int value, int width) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%*d", width, value);
    return buffer;
}

// The test for an empty text comes first, as the bucket is looked up from the first character.
void checkIdentCharacters(const std::string& ident) {
    if (ident.empty()) throw Refusal("empty identifier");
    for (char c : ident)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            throw Refusal("identifier \"" + ident +
                          "\" holds a character other than a letter or digit");
    if (!formats::bucketOf(ident[0])) throw Refusal("identifier \"" + ident + "\" has no bucket");
}

// Tenths of a minute of a non-negative angle, a half rounding up.
long tenthsOfMinute(double degrees) {
    // Rounding the whole angle before it is split lets the carry run through: 41.9995 degrees is
    // 25199.7 tenths, rounds to 25200 and is written as 42 degrees 00.0, never as 60 minutes.
    return long(std::floor(degrees * 600 + 0.5));
}

} // namespace

// A second point fails the digit test behind the first one. The whole text is checked before
// std::stod sees it, as that would accept leading blanks, exponents and trailing characters.
double parseDecimal(const std::string& text, const char* what) {
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t point = text.find('.');
    const bool ok = point == std::string::npos
                        ? allDigits(text, start, text.size())
                        : allDigits(text, start, point) && allDigits(text, point + 1, text.size());
    if (!ok) throw Refusal(std::string(what) + " \"" + text + "\" is not a decimal number");
    try {
        // Digits alone can still exceed a double, for instance several hundred of them, so that
        // error becomes a Refusal as well.
        return std::stod(text);
    } catch (const std::out_of_range&) {
        throw Refusal(std::string(what) + " \"" + text + "\" is out of range");
    }
}

int parseInteger(const std::string& text, const char* what) {
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // At most six digits are allowed, so std::stoi cannot overflow.
    if (!allDigits(text, start, text.size()) || text.size() - start > 6)
        throw Refusal(std::string(what) + " \"" + text + "\" is not a whole number");
    return std::stoi(text);
}

// KBOS is stored as "BOS ", while K1G4 keeps its four characters because of the digits. The width
// is checked on the stored form, after the K is gone.
std::string airportIdentField(const std::string& published) {
    checkIdentCharacters(published);
    std::string stored = published;
    if (published.size() == 4 && published[0] == 'K') {
        bool lettersOnly = true;
        for (char c : published)
            lettersOnly = lettersOnly && !std::isdigit(static_cast<unsigned char>(c));
        if (lettersOnly) stored = published.substr(1);
    }
    constexpr auto width = static_cast<size_t>(formats::airportLayout.identWidth);
    if (stored.size() > width)
        throw Refusal("airport identifier \"" + published + "\" is longer than " +
                      std::to_string(width) + " characters");
    return padRight(stored, width);
}

// The K rule is for airports only; a navaid keeps its identifier as published.
std::string navaidIdentField(const std::string& published) {
    checkIdentCharacters(published);
    constexpr auto width = static_cast<size_t>(formats::navaidLayout.identWidth);
    if (published.size() > width)
        throw Refusal("navaid identifier \"" + published + "\" is longer than " +
                      std::to_string(width) + " characters");
    return padRight(published, width);
}

// 42.3629 degrees is 25418 tenths of a minute: 25418 / 600 gives 42, the remaining 218 gives 21
// and 8, and the field is "42218".
std::string latitudeField(double latitudeDeg) {
    if (latitudeDeg < 0) throw Refusal("southern latitude");
    if (latitudeDeg > 90) throw Refusal("latitude beyond 90 degrees");
    const long tenths = tenthsOfMinute(latitudeDeg);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02ld%02ld%ld", tenths / 600, tenths % 600 / 10,
                  tenths % 10);
    return buffer;
}

// East is positive on input, so the sign is turned before formatting: -71.0064 gives 42604 tenths
// and the field "071004". Exactly 0 and -180 are accepted.
std::string longitudeField(double longitudeEastDeg) {
    if (longitudeEastDeg > 0) throw Refusal("eastern longitude");
    if (longitudeEastDeg < -180) throw Refusal("longitude beyond 180 degrees");
    const long tenths = tenthsOfMinute(-longitudeEastDeg);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%03ld%02ld%ld", tenths / 600, tenths % 600 / 10,
                  tenths % 10);
    return buffer;
}

// The minus sign takes one of the three characters, hence the uneven limits.
std::string variationField(int variation) {
    if (variation < -99 || variation > 999)
        throw Refusal("variation " + std::to_string(variation) + " does not fit 3 characters");
    return rightJustified(variation, 3);
}

bool isVhfKind(const std::string& kind) {
    return kind == "VOR" || kind == "VOR-DME" || kind == "VORTAC";
}

// The kind decides the unit: megahertz with decimals for the VOR family, whole kilohertz for the
// rest.
std::string frequencyField(const std::string& kind, const std::string& frequency) {
    if (isVhfKind(kind)) {
        const double mhz = parseDecimal(frequency, "frequency");
        // Most decimal fractions are inexact in binary, so the product is rounded to the nearest
        // unit of 10 kHz and may differ from it by a tiny tolerance. 117.955 gives 11795.5 and is
        // refused, not rounded.
        const long tenKilohertz = std::lround(mhz * 100);
        if (std::fabs(mhz * 100 - double(tenKilohertz)) > 1e-6 || tenKilohertz < 10000 ||
            tenKilohertz > 11999)
            throw Refusal("VHF frequency " + frequency +
                          " is not a frequency of 100.00 to 119.99 MHz");
        const long afterLeadingOne = tenKilohertz - 10000;
        char buffer[48];
        // 113.70 leaves 1370 after the leading one and becomes "13.7"; 110.25 leaves 1025 and
        // becomes "1025"; 110.22 leaves 1022, which neither form can show, and is refused.
        if (afterLeadingOne % 10 == 0)
            std::snprintf(buffer, sizeof buffer, "%02ld.%ld", afterLeadingOne / 100,
                          afterLeadingOne / 10 % 10);
        else if (afterLeadingOne % 10 == 5)
            std::snprintf(buffer, sizeof buffer, "%04ld", afterLeadingOne);
        else
            throw Refusal("VHF frequency " + frequency + " is not on a 50 kHz step");
        return buffer;
    }
    const int kilohertz = parseInteger(frequency, "frequency");
    if (kilohertz < 100 || kilohertz > 9999)
        throw Refusal("frequency " + frequency + " kHz does not fit 4 characters");
    // 365 becomes "365" and one blank.
    return padRight(std::to_string(kilohertz), 4);
}

// Sea level is written as three blanks and a 0, and -999 fills the field.
std::string elevationField(int feet) {
    if (feet < -999 || feet > 9999)
        throw Refusal("elevation " + std::to_string(feet) + " ft does not fit 4 characters");
    return rightJustified(feet, 4);
}

} // namespace navdata
