/*
 * Checks how the day numbers and clock times of a product become full dates, and when such a
 * product counts as current. Both suites are tables of cases: at() writes the moments, productOf()
 * builds a product that holds only times, and resolveTimes() turns it into dates with the help of
 * the current time. The second suite passes the resolved times on to notCurrent() with the same
 * current time.
 */
#include "forecast/product_times.h"

#include <gtest/gtest.h>

#include <string>

namespace forecast {
namespace {

using namespace std::chrono;

// The hours are added to midnight of the day, so hour 24 would give midnight of the next day.
UtcMinutes at(int y, unsigned m, unsigned d, int hour, int minute = 0) {
    return UtcMinutes(sys_days(year(y) / month(m) / day(d))) + hours(hour) + minutes(minute);
}

// A DayTime is day, hour and minute, a ClockTime only hour and minute: the window's days have to
// be found from the validity.
Product productOf(DayTime basis, DayTime valid, ClockTime from, ClockTime to) {
    Product product;
    product.basis = basis;
    product.valid = valid;
    product.useFrom = from;
    product.useTo = to;
    return product;
}

struct TimesCase {
    const char* what;
    Product product;
    UtcMinutes now;
    ProductTimes expected;
};

class TimeResolution : public ::testing::TestWithParam<TimesCase> {};

// The cases are told apart in a failure by `what`, as the parameterized test numbers them only.
TEST_P(TimeResolution, FindsTheMonthAndTheDaysOfTheWindow) {
    const TimesCase& c = GetParam();
    ProductTimes times = resolveTimes(c.product, c.now);
    EXPECT_EQ(times.basis, c.expected.basis) << c.what;
    EXPECT_EQ(times.valid, c.expected.valid) << c.what;
    EXPECT_EQ(times.useFrom, c.expected.useFrom) << c.what;
    EXPECT_EQ(times.useTo, c.expected.useTo) << c.what;
}

// A day number is placed in the month that brings it closest to now, and the window is laid around
// the validity. In the captured case the validity is 22 0000Z, so a start at 2000 falls on the
// 21st and an end at 0300 on the 22nd. An end at 2400 becomes 0000 of the following day.
INSTANTIATE_TEST_SUITE_P(
    Products, TimeResolution,
    ::testing::Values(
        // The captured product: the window runs past midnight.
        TimesCase{
            "captured",
            productOf({21, 18, 0}, {22, 0, 0}, {20, 0}, {3, 0}),
            at(2026, 9, 21, 20, 30),
            {at(2026, 9, 21, 18), at(2026, 9, 22, 0), at(2026, 9, 21, 20), at(2026, 9, 22, 3)}},
        TimesCase{
            "a window within one day",
            productOf({22, 0, 0}, {22, 12, 0}, {9, 0}, {18, 0}),
            at(2026, 9, 22, 1),
            {at(2026, 9, 22, 0), at(2026, 9, 22, 12), at(2026, 9, 22, 9), at(2026, 9, 22, 18)}},
        TimesCase{
            "a window ending at 2400",
            productOf({22, 0, 0}, {22, 12, 0}, {6, 0}, {24, 0}),
            at(2026, 9, 22, 1),
            {at(2026, 9, 22, 0), at(2026, 9, 22, 12), at(2026, 9, 22, 6), at(2026, 9, 23, 0)}},
        // Across a month's end, read before it and after it.
        TimesCase{
            "valid on the 1st, read on the 30th",
            productOf({30, 18, 0}, {1, 0, 0}, {20, 0}, {3, 0}),
            at(2026, 9, 30, 21),
            {at(2026, 9, 30, 18), at(2026, 10, 1, 0), at(2026, 9, 30, 20), at(2026, 10, 1, 3)}},
        TimesCase{
            "valid on the 30th, read on the 1st",
            productOf({30, 6, 0}, {30, 18, 0}, {14, 0}, {21, 0}),
            at(2026, 10, 1, 2),
            {at(2026, 9, 30, 6), at(2026, 9, 30, 18), at(2026, 9, 30, 14), at(2026, 9, 30, 21)}},
        TimesCase{"across the year's end",
                  productOf({31, 18, 0}, {1, 6, 0}, {2, 0}, {9, 0}),
                  at(2026, 12, 31, 23),
                  {at(2026, 12, 31, 18), at(2027, 1, 1, 6), at(2027, 1, 1, 2), at(2027, 1, 1, 9)}},
        TimesCase{"a basis in February before a validity in March",
                  productOf({28, 18, 0}, {1, 12, 0}, {6, 0}, {17, 0}),
                  at(2027, 3, 1, 3),
                  {at(2027, 2, 28, 18), at(2027, 3, 1, 12), at(2027, 3, 1, 6), at(2027, 3, 1, 17)}},
        // September has no 31st: the only 31st near is October's.
        TimesCase{
            "a day the month before lacks",
            productOf({31, 0, 0}, {31, 6, 0}, {2, 0}, {9, 0}),
            at(2026, 10, 1, 2),
            {at(2026, 10, 31, 0), at(2026, 10, 31, 6), at(2026, 10, 31, 2), at(2026, 10, 31, 9)}}));

struct CurrencyCase {
    UtcMinutes now;
    const char* refusal; // nothing for a current product
};

class Currency : public ::testing::TestWithParam<CurrencyCase> {};

// The limit counts from the validity, not from the basis or the window, and both ends of it are
// still allowed.
TEST_P(Currency, AllowsThirtyHoursEitherWay) {
    ProductTimes times =
        resolveTimes(productOf({21, 18, 0}, {22, 0, 0}, {20, 0}, {3, 0}), GetParam().now);
    std::optional<std::string> refusal = notCurrent(times, GetParam().now);
    if (!GetParam().refusal) {
        // The streamed text is evaluated only when the expectation fails, which is when refusal
        // holds a value.
        EXPECT_FALSE(refusal) << *refusal;
    } else {
        // Stops here when there is no refusal, before the next line dereferences it.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(*refusal, GetParam().refusal);
    }
}

// The validity is 22 0000Z, so 23 0600Z and 20 1800Z are exactly 30 hours away and pass, while one
// minute more on either side is refused. The message cuts the distance to whole hours, hence "30
// hours" in a refusal for more than 30. On 5 October the 22nd of September, 13.5 days back, is
// nearer than that of October, 16.5 days ahead, which gives the 324 hours.
INSTANTIATE_TEST_SUITE_P(
    Moments, Currency,
    ::testing::Values(
        CurrencyCase{at(2026, 9, 21, 21), nullptr}, CurrencyCase{at(2026, 9, 23, 6), nullptr},
        CurrencyCase{at(2026, 9, 20, 18), nullptr},
        CurrencyCase{at(2026, 9, 23, 6, 1),
                     "the product is valid 22 0000Z, 30 hours before the current time 23 0601Z: "
                     "more than 30 hours"},
        CurrencyCase{at(2026, 9, 20, 17, 59),
                     "the product is valid 22 0000Z, 30 hours after the current time 20 1759Z: "
                     "more than 30 hours"},
        CurrencyCase{at(2026, 10, 5, 12),
                     "the product is valid 22 0000Z, 324 hours before the current time 05 1200Z: "
                     "more than 30 hours"}));

} // namespace
} // namespace forecast
