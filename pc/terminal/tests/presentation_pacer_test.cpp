#include "pc/terminal/presentation_pacer.h"

#include <gtest/gtest.h>

namespace pc::terminal {
namespace {

using namespace std::chrono_literals;

TEST(PresentationPacer, DrawsAtMostOncePerIntervalAndHoldsTheRest) {
    PresentationPacer pacer(20ms);
    const auto start = PresentationPacer::Clock::now();
    // Nothing drawn yet: the first page goes at once.
    EXPECT_TRUE(pacer.drawSoonPageNow(start));
    pacer.drawn(start);
    EXPECT_FALSE(pacer.holding());
    // Pages presented soon within the interval are held, the last one waiting to be drawn.
    EXPECT_FALSE(pacer.drawSoonPageNow(start + 1ms));
    EXPECT_FALSE(pacer.drawSoonPageNow(start + 19ms));
    EXPECT_TRUE(pacer.holding());
    // Once the interval has passed, the next goes at once.
    EXPECT_TRUE(pacer.drawSoonPageNow(start + 20ms));
    pacer.drawn(start + 20ms);
    EXPECT_FALSE(pacer.holding());
    // A draw of any kind (a presentation, a wait for a key) takes the held page and starts a
    // new interval.
    EXPECT_FALSE(pacer.drawSoonPageNow(start + 25ms));
    pacer.drawn(start + 26ms);
    EXPECT_FALSE(pacer.holding());
    EXPECT_FALSE(pacer.drawSoonPageNow(start + 45ms));
    EXPECT_TRUE(pacer.drawSoonPageNow(start + 46ms));
}

} // namespace
} // namespace pc::terminal
