// A backend for a console that nobody sees: the tools that run the planner's code away from the
// terminal (the waypoint lookup writes its CAUTION lines on a console) keep its page and read it
// back if they need to. It shows nothing, sounds nothing, never has a key and never waits.
#pragma once

#include "pc/backend.h"

namespace pc {

class UnseenBackend : public Backend {
  public:
    void present(const Page&, CursorState) override {}
    void bell() override {}
    Key readKey(int) override { return {}; }
    void sleepMs(int) override {}
};

} // namespace pc
