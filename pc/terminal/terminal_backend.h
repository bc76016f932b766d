// The real terminal as a program's backend, through ncursesw. The page stands at the top left;
// only cells that changed since the last presentation are sent. The terminal's normal screen is
// used, never its alternate screen, so that the last page stays visible after the program ends.
//
// One terminal per process: open() takes it over, close() (or the destructor) leaves it as it
// was found, and SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE and SIGILL
// restore it before the process ends.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "pc/backend.h"
#include "pc/terminal/key_decoder.h"
#include "pc/terminal/presentation_pacer.h"

struct screen; // the terminal library's SCREEN

namespace pc::terminal {

class TerminalBackend final : public Backend {
  public:
    // The wait for the rest of an escape sequence after an Esc.
    static constexpr int escapeWaitMs = 25;
    // A wait for a key wakes this often to look at the window's size and the terminal's
    // presence: the terminal library's resize signal can come just before it starts to wait,
    // and would then only be seen at the next key.
    static constexpr int sizeCheckMs = 500;
    // A page presented soon is drawn at most this often.
    static constexpr std::chrono::milliseconds soonInterval{20};
    // A look for a key without waiting reads the terminal at most this often; the looks in
    // between cost a reading of the clock.
    static constexpr std::chrono::milliseconds keyLookInterval{1};

    // Takes over the terminal on standard input and output; nothing, with the reason in
    // whyNot, when that is not possible.
    static std::unique_ptr<TerminalBackend> open(std::string& whyNot);
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void present(const Page& page, CursorState cursor) override;
    void presentSoon(const Page& page, CursorState cursor) override;
    void bell() override;
    Key readKey(int timeoutMs) override;
    Key keyIfPressed(const Page& page, CursorState cursor) override;
    void sleepMs(int ms) override;

    // Restores the terminal's modes, cursor and colours, leaving the page on the screen and the
    // cursor at the start of the line below the cursor's row. Idempotent.
    void close();

  private:
    TerminalBackend() = default;
    bool start(std::string& whyNot);
    bool largeEnough() const;
    // Shows the notice and waits, discarding keys, until the terminal is large enough again.
    void waitUntilLargeEnough();
    void redrawAll();
    // Draws the page as last presented, when it has not been drawn yet.
    void drawHeldPage();
    // Draws the page as last presented, or the size notice while the window is too small.
    void drawWanted();
    void drawChanges();
    void placeCursor();
    short colourPair(Colours colours);
    // Takes the window's present size from the system when the terminal library has missed it.
    bool windowSizeChanged();
    void takeNewSize();
    // One read from the terminal, a new window size handled here; false when nothing came in
    // time.
    bool readInput(int timeoutMs, TerminalInput& input);
    // The next key within the time (a negative time waits for one), the page left as it is.
    Key nextKey(int timeoutMs);

    screen* screen_ = nullptr;
    int outputFd_ = -1;
    void* outputFile_ = nullptr; // FILE* the terminal library writes to
    int colourCount_ = 0;
    std::map<std::pair<int, int>, short> pairs_; // terminal colours -> colour pair
    Page wanted_;                                // the page as the program last presented it
    Page shown_;                                 // the page as the terminal shows it
    bool shownValid_ = false;
    CursorState cursor_;
    int cursorVisibility_ = -1; // as last set on the terminal
    KeyDecoder decoder_;
    PresentationPacer pacer_{soonInterval};
    std::chrono::steady_clock::time_point lastKeyLook_{};
};

} // namespace pc::terminal
