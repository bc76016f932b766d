// When a page presented "soon" reaches the terminal: at once when the terminal was last drawn
// at least an interval ago, else it is held, and drawn at the next presentation or wait. A count
// that changes with every line read then costs the terminal one write per interval instead of
// one per line, and the last state before a wait is always shown.
#pragma once

#include <chrono>

namespace pc::terminal {

class PresentationPacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit PresentationPacer(std::chrono::milliseconds interval) : interval_(interval) {}

    // A page presented soon at that time: true to draw it now, false when it is held.
    bool drawSoonPageNow(Clock::time_point now) {
        held_ = drawnOnce_ && now - lastDrawn_ < interval_;
        return !held_;
    }
    // The terminal was drawn at that time.
    void drawn(Clock::time_point now) {
        lastDrawn_ = now;
        drawnOnce_ = true;
        held_ = false;
    }
    // A page waits to be drawn.
    bool holding() const { return held_; }

  private:
    std::chrono::milliseconds interval_;
    Clock::time_point lastDrawn_{};
    bool drawnOnce_ = false;
    bool held_ = false;
};

} // namespace pc::terminal
