// What a program's console needs from the machine: showing the page, the bell, keys and time.
// The terminal backend provides these on a real terminal; the scripted backend in tests.
#pragma once

#include "pc/key.h"
#include "pc/page.h"

namespace pc {

struct CursorState {
    int row = 1;
    int column = 1;
    bool visible = true;
};

class Backend {
  public:
    virtual ~Backend() = default;
    // Brings the display up to date with the page (only what changed need be sent).
    virtual void present(const Page& page, CursorState cursor) = 0;
    // The same, for a page that changes faster than anyone can read (a running count): a
    // display that was brought up to date moments ago may wait with it until the next
    // presentation or wait for a key, and then show the page as it is by then.
    virtual void presentSoon(const Page& page, CursorState cursor) { present(page, cursor); }
    virtual void bell() = 0;
    // A key if one arrives within timeoutMs milliseconds; a negative time-out waits for one.
    // Waiting sleeps in the kernel.
    virtual Key readKey(int timeoutMs) = 0;
    // A key if one has been pressed, without waiting, for a program that is busy between two
    // looks (a search through a large file). The page is presented soon, as by presentSoon. A
    // backend may look at its input less often than it is asked, as long as a key is seen
    // within about a millisecond of its arrival.
    virtual Key keyIfPressed(const Page& page, CursorState cursor) {
        presentSoon(page, cursor);
        return readKey(0);
    }
    virtual void sleepMs(int ms) = 0;
};

} // namespace pc
