#include "pc/terminal/terminal_backend.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "pc/cp437.h"
#include "pc/failure.h"
#include "pc/terminal/colour_map.h"
#include "pc/terminal/signal_restore.h"
#include "pc/terminal/terminal_type.h"

namespace pc::terminal {

namespace {

constexpr char sizeNotice[] = "Please make this window at least 80 columns wide and 25 rows high";

using Clock = std::chrono::steady_clock;

// The glyphs need a UTF-8 character type. Only LC_CTYPE is taken from the environment: the
// number formatting of the programs must keep the "C" decimal point.
void selectUtf8Characters() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Empties a string capability in place. The terminal library keeps its own copy of the
// description and reads its strings through these pointers, so this is what stops it from
// sending the capability.
void silenceCapability(const char* name) {
    char* text = tigetstr(name);
    if (text != nullptr && text != reinterpret_cast<char*>(-1)) text[0] = '\0';
}

std::string capability(const char* name) {
    char* text = tigetstr(name);
    if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
    return text;
}

std::string cursorTo(int row0, int column0) {
    char* move = tigetstr("cup");
    if (move == nullptr || move == reinterpret_cast<char*>(-1)) return {};
    char* text = tiparm(move, row0, column0);
    return text == nullptr ? std::string{} : std::string(text);
}

void writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

// A wait for input that ended without input may have found the terminal gone; without a
// terminal the program cannot go on.
void endIfHungUp() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, 0) == 1 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        endProgram(1);
}

} // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::open(std::string& whyNot) {
    std::unique_ptr<TerminalBackend> backend(new TerminalBackend);
    if (!backend->start(whyNot)) return nullptr;
    return backend;
}

TerminalBackend::~TerminalBackend() {
    close();
}

bool TerminalBackend::start(std::string& whyNot) {
    termios foundModes{};
    if (::tcgetattr(STDOUT_FILENO, &foundModes) != 0) {
        whyNot = "standard output is not a terminal";
        return false;
    }
    if (!terminalTypeUsable(STDOUT_FILENO, whyNot)) return false;
    selectUtf8Characters();

    outputFd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    FILE* output = outputFd_ >= 0 ? ::fdopen(outputFd_, "w") : nullptr;
    if (output == nullptr) {
        if (outputFd_ >= 0) ::close(outputFd_);
        outputFd_ = -1;
        whyNot = "cannot write to the terminal";
        return false;
    }
    outputFile_ = output;
    // The window's size comes from the terminal, never from LINES and COLUMNS: the library
    // asks the terminal and writes what it finds over those variables, if they are set.
    use_env(TRUE);
    use_tioctl(TRUE);
    screen_ = newterm(nullptr, output, stdin);
    if (screen_ == nullptr) {
        const char* type = std::getenv("TERM");
        whyNot = std::string("cannot use the terminal type \"") + (type ? type : "") + "\"";
        std::fclose(output);
        outputFile_ = nullptr;
        outputFd_ = -1;
        return false;
    }

    // Never the alternate screen. The set-up that newterm has queued begins with the switch to
    // it; that output goes to /dev/null, and a suspend and resume sends the set-up again with
    // the switch (and the switch back at the end) emptied.
    silenceCapability("smcup");
    silenceCapability("rmcup");
    int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    int terminalCopy = ::fcntl(outputFd_, F_DUPFD_CLOEXEC, 3);
    if (devNull >= 0 && terminalCopy >= 0) {
        ::dup2(devNull, outputFd_);
        doupdate();
        ::dup2(terminalCopy, outputFd_);
    }
    if (devNull >= 0) ::close(devNull);
    if (terminalCopy >= 0) ::close(terminalCopy);
    endwin();
    refresh();

    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    // The page is always drawn whole; no look for typed keys in the middle of an update.
    typeahead(-1);
    set_escdelay(escapeWaitMs);
    if (has_colors()) {
        start_color();
        colourCount_ = COLORS;
    }

    SignalRestore restore;
    restore.terminalFd = outputFd_;
    restore.modes = foundModes;
    // CAN first ends any sequence the program was cut off in the middle of.
    restore.reset =
        "\x18" + capability("sgr0") + capability("op") + capability("cnorm") + capability("rmkx");
    for (int row = 1; row <= screenRows; ++row)
        restore.lineBelowRow.push_back(cursorTo(row - 1, 0) + "\r\n");
    installSignalRestore(std::move(restore));
    return true;
}

void TerminalBackend::close() {
    if (screen_ == nullptr) return;
    // The last page stays visible; a window too small for it is not waited for at the end.
    if (pacer_.holding() && largeEnough()) {
        drawChanges();
        placeCursor();
    }
    removeSignalRestore();
    endwin();
    // The shell's prompt comes on the line after the cursor's row, as it would on the PC.
    writeAll(outputFd_, cursorTo(cursor_.row - 1, 0) + "\r\n");
    delscreen(screen_);
    screen_ = nullptr;
    std::fclose(static_cast<FILE*>(outputFile_));
    outputFile_ = nullptr;
    outputFd_ = -1;
}

bool TerminalBackend::largeEnough() const {
    return LINES >= screenRows && COLS >= screenColumns;
}

short TerminalBackend::colourPair(Colours colours) {
    TerminalColours shown = terminalColoursOf(colours, colourCount_);
    std::pair<int, int> key{shown.foreground, shown.background};
    if (auto found = pairs_.find(key); found != pairs_.end()) return found->second;
    short number = static_cast<short>(pairs_.size() + 1);
    if (number >= COLOR_PAIRS) return 0;
    init_pair(number, shown.foreground, shown.background);
    pairs_.emplace(key, number);
    return number;
}

void TerminalBackend::drawChanges() {
    for (int row = 1; row <= screenRows; ++row)
        for (int column = 1; column <= screenColumns; ++column) {
            const Cell& cell = wanted_.at(row, column);
            if (shownValid_ && shown_.at(row, column) == cell) continue;
            attr_t attributes = A_NORMAL;
            short pair = 0;
            if (colourCount_ >= 8) {
                pair = colourPair(cell.colours);
                if (terminalColoursOf(cell.colours, colourCount_).bold) attributes |= A_BOLD;
            } else if (cell.colours.background != 0) {
                attributes |= A_REVERSE;
            }
            wchar_t glyph[2] = {static_cast<wchar_t>(cp437Glyphs[cell.byte]), L'\0'};
            cchar_t shownCell;
            setcchar(&shownCell, glyph, attributes, pair, nullptr);
            mvwadd_wch(stdscr, row - 1, column - 1, &shownCell);
        }
    shown_ = wanted_;
    shownValid_ = true;
}

void TerminalBackend::placeCursor() {
    int visibility = cursor_.visible ? 1 : 0;
    if (visibility != cursorVisibility_) {
        curs_set(visibility);
        cursorVisibility_ = visibility;
    }
    wmove(stdscr, cursor_.row - 1, cursor_.column - 1);
    noteCursorRow(cursor_.row);
    wrefresh(stdscr);
    pacer_.drawn(Clock::now());
}

void TerminalBackend::redrawAll() {
    werase(stdscr);
    clearok(curscr, TRUE);
    shownValid_ = false;
    drawChanges();
    placeCursor();
}

void TerminalBackend::present(const Page& page, CursorState cursor) {
    wanted_ = page;
    cursor_ = cursor;
    drawWanted();
}

void TerminalBackend::presentSoon(const Page& page, CursorState cursor) {
    wanted_ = page;
    cursor_ = cursor;
    if (pacer_.drawSoonPageNow(Clock::now())) drawWanted();
}

void TerminalBackend::drawHeldPage() {
    if (pacer_.holding()) drawWanted();
}

void TerminalBackend::drawWanted() {
    if (!largeEnough()) {
        waitUntilLargeEnough();
        return;
    }
    drawChanges();
    placeCursor();
}

void TerminalBackend::waitUntilLargeEnough() {
    while (!largeEnough()) {
        werase(stdscr);
        mvwaddnstr(stdscr, 0, 0, sizeNotice, COLS);
        wrefresh(stdscr);
        shownValid_ = false;
        // Keys typed meanwhile are dropped: the program goes on only where it can be seen.
        wtimeout(stdscr, sizeCheckMs);
        if (wgetch(stdscr) == ERR) {
            endIfHungUp();
            windowSizeChanged();
        }
    }
    decoder_.inputPaused();
    while (decoder_.nextKey()) {
    }
    redrawAll();
}

bool TerminalBackend::windowSizeChanged() {
    winsize size{};
    if (::ioctl(outputFd_, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return false;
    if (size.ws_row == LINES && size.ws_col == COLS) return false;
    resizeterm(size.ws_row, size.ws_col);
    return true;
}

void TerminalBackend::takeNewSize() {
    if (largeEnough())
        redrawAll();
    else
        waitUntilLargeEnough();
}

bool TerminalBackend::readInput(int timeoutMs, TerminalInput& input) {
    wtimeout(stdscr, timeoutMs);
    // Bytes, not characters: the decoder reads UTF-8 itself, so that a byte that begins no
    // character is a key at once instead of holding back the input after it.
    int value = wgetch(stdscr);
    if (value == ERR) {
        if (timeoutMs < sizeCheckMs) return false;
        endIfHungUp();
        if (!windowSizeChanged()) return false;
        value = KEY_RESIZE;
    }
    if (value == KEY_RESIZE) {
        takeNewSize();
        input = TerminalInput::functionKey(KEY_RESIZE);
        return true;
    }
    input = value >= KEY_MIN ? TerminalInput::functionKey(value)
                             : TerminalInput::byte(static_cast<std::uint8_t>(value));
    return true;
}

Key TerminalBackend::readKey(int timeoutMs) {
    drawHeldPage();
    return nextKey(timeoutMs);
}

Key TerminalBackend::keyIfPressed(const Page& page, CursorState cursor) {
    if (auto key = decoder_.nextKey()) return *key;
    const auto now = Clock::now();
    if (now - lastKeyLook_ < keyLookInterval) return Key::none();
    lastKeyLook_ = now;
    presentSoon(page, cursor);
    return nextKey(0);
}

Key TerminalBackend::nextKey(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        if (auto key = decoder_.nextKey()) return *key;
        int wait;
        if (decoder_.afterEscape()) {
            // The terminal library has already waited the escape time for a known sequence;
            // the rest of an unknown one is already here.
            wait = 0;
        } else if (decoder_.expectsMore()) {
            wait = escapeWaitMs;
        } else if (timeoutMs < 0) {
            wait = sizeCheckMs;
        } else {
            // Rounded up: a wait rounded down to 0 would spin instead of sleeping. A long wait
            // wakes as often as a wait without end does, for the same checks.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            wait = static_cast<int>(std::clamp<long long>(left.count(), 0, sizeCheckMs));
        }
        TerminalInput input;
        if (readInput(wait, input)) {
            if (!(input.kind == TerminalInput::Kind::functionKey && input.value == KEY_RESIZE))
                decoder_.feed(input);
            continue;
        }
        if (decoder_.expectsMore()) {
            decoder_.inputPaused();
            continue;
        }
        if (timeoutMs >= 0 && Clock::now() >= deadline) return Key::none();
    }
}

void TerminalBackend::bell() {
    beep();
}

void TerminalBackend::sleepMs(int ms) {
    drawHeldPage();
    if (ms <= 0) return;
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

} // namespace pc::terminal
