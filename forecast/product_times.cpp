/*
 * Turns a product's day-and-time stamps into full UTC moments by trying the months and days around
 * a known moment. The steps form a chain: now fixes VALID, VALID fixes the basis and the start of
 * the window, and the start fixes its end, so their order in resolveTimes matters. notCurrent then
 * measures VALID against now and words its answer through dayTimeText. Nothing here reads the
 * clock; the caller passes now in.
 */
#include "forecast/product_times.h"

#include <cstdio>

namespace forecast {

namespace {

using namespace std::chrono;

// The moment of that day of the month and time in the month of `month`, when the month has
// such a day.
std::optional<UtcMinutes> inMonth(year_month month, const DayTime& time) {
    // Day 31 of a 30-day month gives a date that is not ok(); converted to sys_days it would spill
    // into the next month.
    year_month_day date = month / day(static_cast<unsigned>(time.day));
    if (!date.ok()) return std::nullopt;
    return UtcMinutes(sys_days(date)) + hours(time.hour) + minutes(time.minute);
}

year_month monthOf(UtcMinutes time) {
    year_month_day date(floor<days>(time));
    return date.year() / date.month();
}

minutes distance(UtcMinutes a, UtcMinutes b) {
    return a > b ? a - b : b - a;
}

// The moment of the hours nearest to `near` (the earlier one when two are as near).
UtcMinutes nearestClock(UtcMinutes near, ClockTime clock) {
    UtcMinutes sameDay = floor<days>(near) + hours(clock.hour) + minutes(clock.minute);
    UtcMinutes best = sameDay - days(1);
    for (UtcMinutes candidate : {sameDay, sameDay + days(1)})
        if (distance(candidate, near) < distance(best, near)) best = candidate;
    return best;
}

} // namespace

ProductTimes resolveTimes(const Product& product, UtcMinutes now) {
    ProductTimes times;
    year_month thisMonth = monthOf(now);
    bool found = false;
    for (year_month month : {thisMonth - months(1), thisMonth, thisMonth + months(1)}) {
        auto candidate = inMonth(month, product.valid);
        // The months run in ascending order and the comparison is strict, so of two candidates
        // equally far from now the earlier stays. found keeps times.valid from being read before
        // it is set.
        if (candidate && (!found || distance(*candidate, now) < distance(times.valid, now))) {
            times.valid = *candidate;
            found = true;
        }
    }
    // Of any two months running, one has 31 days: found is always true here.

    year_month validMonth = monthOf(times.valid);
    times.basis = times.valid;
    // Three months can be needed: with VALID on 1 March and a basis on day 30, 30 March is too
    // late, February has none, and 30 January is taken.
    for (year_month month : {validMonth, validMonth - months(1), validMonth - months(2)}) {
        auto candidate = inMonth(month, product.basis);
        if (candidate && *candidate <= times.valid) {
            times.basis = *candidate;
            break;
        }
    }

    // With VALID 22 0000Z and a window of 2000-0300, 21 2000Z is 4 hours away and 22 2000Z is 20,
    // so the start is on the 21st. 21 0300Z is not after that, so the end moves to 22 0300Z.
    times.useFrom = nearestClock(times.valid, product.useFrom);
    times.useTo =
        floor<days>(times.useFrom) + hours(product.useTo.hour) + minutes(product.useTo.minute);
    while (times.useTo <= times.useFrom)
        times.useTo += days(1);
    return times;
}

std::optional<std::string> notCurrent(const ProductTimes& times, UtcMinutes now) {
    minutes apart = distance(times.valid, now);
    if (apart <= currentWithin) return std::nullopt;
    auto wholeHours = duration_cast<hours>(apart).count();
    return "the product is valid " + dayTimeText(times.valid) + ", " + std::to_string(wholeHours) +
           " hours " + (times.valid < now ? "before" : "after") + " the current time " +
           dayTimeText(now) + ": more than " + std::to_string(currentWithin.count()) + " hours";
}

std::string dayTimeText(UtcMinutes time) {
    year_month_day date(floor<days>(time));
    hh_mm_ss clock(time - floor<days>(time));
    char text[16];
    std::snprintf(text, sizeof text, "%02u %02d%02dZ", static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()));
    return text;
}

} // namespace forecast
