// The product's times as moments: it names only days of the month, so the month and year come
// from the current time, across a month's end; and the check that a product is current.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "forecast/fb_product.h"

namespace forecast {

using UtcMinutes = std::chrono::sys_time<std::chrono::minutes>;

struct ProductTimes {
    UtcMinutes basis;
    UtcMinutes valid;
    UtcMinutes useFrom;
    UtcMinutes useTo; // after useFrom, on the next day when the window runs past midnight
};

// A product is current while its validity lies at most this far from now, before or after.
inline constexpr std::chrono::hours currentWithin{30};

// VALID is the day of that number nearest to now (in the month before, this month or the
// next); the basis is the latest moment of its day and time not after VALID; the window
// starts at the moment of its hours nearest to VALID and ends at the next moment of its end.
ProductTimes resolveTimes(const Product& product, UtcMinutes now);

// Nothing when the validity lies within currentWithin of now; otherwise why the product is not
// current, naming both times.
std::optional<std::string> notCurrent(const ProductTimes& times, UtcMinutes now);

// "22 0000Z": the day of the month and the time, as a pilot reads them from the product.
std::string dayTimeText(UtcMinutes time);

} // namespace forecast
