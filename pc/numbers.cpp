#include "pc/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "pc/blanks.h"

namespace pc {

namespace {

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// The length of the longest prefix of text that is a number by the typed grammar, or 0.
std::size_t numberPrefix(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t exponentDigits = 0;
        while (j < text.size() && isDigit(text[j]))
            ++j, ++exponentDigits;
        if (exponentDigits > 0) i = j;
    }
    return i;
}

// The power of ten of the first non-zero digit of a number text of the typed grammar (no
// sign), used to tell a value too small for a float from one too large.
int leadingPower(std::string_view number) {
    std::size_t i = 0;
    int significantIntegerDigits = 0;
    for (; i < number.size() && isDigit(number[i]); ++i)
        if (significantIntegerDigits > 0 || number[i] != '0') ++significantIntegerDigits;
    int power = significantIntegerDigits > 0 ? significantIntegerDigits - 1 : 0;
    if (i < number.size() && number[i] == '.') {
        bool found = significantIntegerDigits > 0;
        for (++i; i < number.size() && isDigit(number[i]); ++i) {
            if (found) continue;
            --power;
            found = number[i] != '0';
        }
    }
    if (i < number.size() && (number[i] == 'E' || number[i] == 'e')) {
        ++i;
        bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        int exponent = 0;
        for (; i < number.size() && isDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000);
        power += negative ? -exponent : exponent;
    }
    return power;
}

std::optional<float> convert(std::string_view number) {
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    float value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (end != number.data() + number.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number.
        if (leadingPower(number) >= 0) return std::nullopt;
        value = 0;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// The value to 7 significant digits: the digits (no trailing zeros) and the power of ten of
// the last one, value = digits x 10^power.
struct Decimal {
    bool negative = false;
    std::string digits; // empty for zero
    int power = 0;
};

Decimal toDecimal(float value) {
    Decimal d;
    if (value == 0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    // Every float has an exact decimal expansion of at most 112 significant digits, so this
    // text is exact and the eighth digit decides the rounding: a half rounds up.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%.119e", std::fabs(static_cast<double>(value)));
    std::string_view text(buffer);
    auto e = text.find('e');
    d.digits = std::string(1, text[0]) + std::string(text.substr(2, 6));
    d.power = std::atoi(buffer + e + 1) - 6;
    if (text[8] >= '5') {
        int i = 6;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.power;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.power;
    }
    return d;
}

// Digits of |value| rounded half away from zero to `decimals` places: integer part and
// fraction as texts.
void roundDecimal(const Decimal& d, int decimals, std::string& integer, std::string& fraction) {
    // Lay the digits out on a fixed grid: position p counts from the point.
    int n = static_cast<int>(d.digits.size());
    int firstPower = d.power + n - 1; // power of ten of the first digit
    int highest = std::max(firstPower, 0);
    // All digits from 10^highest down to 10^-decimals, plus one guard digit.
    int width = highest + decimals + 1;
    std::vector<int> grid(static_cast<std::size_t>(width + 1), 0);
    auto slot = [&](int power) { return highest - power; }; // index into grid
    int guard = 0;
    for (int i = 0; i < n; ++i) {
        int power = firstPower - i;
        int digit = d.digits[static_cast<std::size_t>(i)] - '0';
        if (power >= -decimals)
            grid[static_cast<std::size_t>(slot(power))] = digit;
        else if (power == -decimals - 1)
            guard = digit;
    }
    std::vector<int> kept(grid.begin(), grid.begin() + width);
    if (guard >= 5) {
        int i = width - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == 9)
            kept[static_cast<std::size_t>(i--)] = 0;
        if (i >= 0)
            ++kept[static_cast<std::size_t>(i)];
        else
            kept.insert(kept.begin(), 1);
    }
    int integerDigits = static_cast<int>(kept.size()) - decimals;
    integer.clear();
    fraction.clear();
    for (int i = 0; i < integerDigits; ++i)
        integer += static_cast<char>('0' + kept[static_cast<std::size_t>(i)]);
    for (int i = integerDigits; i < static_cast<int>(kept.size()); ++i)
        fraction += static_cast<char>('0' + kept[static_cast<std::size_t>(i)]);
    auto first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? std::string() : integer.substr(first);
}

// A float holds seven significant digits: a value of more integer digits overflows as its
// plain number text, in exponent notation, so that no overflow takes more than 14 positions.
constexpr std::size_t digitsHeld = 7;

std::string plainOverflow(float value) {
    std::string text = plainNumber(value);
    text.pop_back();
    if (text.front() == ' ') text.erase(0, 1);
    return "%" + text;
}

std::string fillField(float value, int before, int after) {
    // A product beyond the range of a float (a figure of 1E+38 times 60) has no figure to show:
    // dashes fill the field, as a figure that cannot be given.
    if (!std::isfinite(value))
        return std::string(static_cast<std::size_t>(before), '-') +
               (after > 0 ? "." + std::string(static_cast<std::size_t>(after), '-') : "");
    Decimal d = toDecimal(value);
    std::string integer, fraction;
    roundDecimal(d, after, integer, fraction);
    bool zero = integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    bool negative = d.negative && !zero;
    if (integer.empty() && before >= 1) integer = "0";
    std::string number = (negative ? "-" : "") + integer;
    std::string out;
    if (static_cast<int>(number.size()) > before && integer.size() > digitsHeld)
        return plainOverflow(value);
    if (static_cast<int>(number.size()) > before) {
        if (integer.empty()) number += "0";
        out = "%" + number;
    } else {
        out = std::string(static_cast<std::size_t>(before) - number.size(), ' ') + number;
    }
    if (after > 0) out += "." + fraction;
    return out;
}

} // namespace

std::optional<float> parseNumber(std::string_view text) {
    if (numberPrefix(text) != text.size() || text.empty()) return std::nullopt;
    return convert(text);
}

float numericValue(std::string_view text) {
    text = withoutLeadingBlanks(text);
    std::size_t length = numberPrefix(text);
    if (length == 0) return 0;
    return convert(text.substr(0, length)).value_or(0.0f);
}

std::string plainNumber(float value) {
    Decimal d = toDecimal(value);
    std::string out = d.negative ? "-" : " ";
    if (d.digits.empty()) return out + "0 ";
    int n = static_cast<int>(d.digits.size());
    int e = d.power;
    if (std::abs(e) <= 7 && n + e <= 7) {
        if (e >= 0)
            out += d.digits + std::string(static_cast<std::size_t>(e), '0');
        else if (n + e > 0)
            out += d.digits.substr(0, static_cast<std::size_t>(n + e)) + "." +
                   d.digits.substr(static_cast<std::size_t>(n + e));
        else
            out += "." + std::string(static_cast<std::size_t>(-(n + e)), '0') + d.digits;
    } else {
        out += d.digits.substr(0, 1);
        if (n > 1) out += "." + d.digits.substr(1);
        int exponent = e + n - 1;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        out += buffer;
    }
    return out + " ";
}

std::string numericFieldTemplate(std::string_view pattern, std::initializer_list<float> values) {
    std::string out;
    auto value = values.begin();
    bool lastPlaced = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char ch = pattern[i];
        bool fieldStart =
            ch == '#' || (ch == '.' && i + 1 < pattern.size() && pattern[i + 1] == '#');
        if (fieldStart) {
            if (lastPlaced || value == values.end()) break;
            int before = 0, after = 0;
            bool point = false;
            while (i < pattern.size()) {
                if (pattern[i] == '#') {
                    (point ? after : before) += 1;
                } else if (pattern[i] == '.' && !point && i + 1 < pattern.size() &&
                           pattern[i + 1] == '#') {
                    point = true;
                } else {
                    break;
                }
                ++i;
            }
            out += fillField(*value, before, after);
            ++value;
            lastPlaced = value == values.end();
            continue;
        }
        if (ch == '_' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        out += ch;
        ++i;
    }
    return out;
}

float roundHalfUp(float x) {
    return std::floor(x + 0.5f);
}

} // namespace pc
