/*
 * Splits a position text by character position: for "33.385" it adds 33, 38 / 60 and 5 / 600,
 * about 33.6417 degrees. The minutes are counted back from the end, so two or three degree digits
 * both work.
 */
#include "corvella/model/position_degrees.h"

#include <cmath>

#include "pc/numbers.h"

namespace corvella {

float toDecimalDegrees(std::string_view text) {
    float degrees = std::floor(pc::numericValue(text));
    std::string_view digits = text;
    if (!digits.empty() && digits.back() == ' ') digits = digits.substr(0, 6);
    if (digits.empty()) return degrees;
    std::string_view tenths = digits.substr(digits.size() - 1);
    std::string_view minutes = digits.size() >= 3 ? digits.substr(digits.size() - 3, 2)
                                                  : digits.substr(0, digits.size() - 1);
    return degrees + pc::numericValue(minutes) / 60 + pc::numericValue(tenths) / 600;
}

} // namespace corvella
