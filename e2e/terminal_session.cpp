/*
 * Runs a program behind a pseudo-terminal and mirrors what it draws in an in-memory libvterm
 * screen, so that tests can type keys and read the result. Bytes enter through readOnce, which
 * hands them to Emulator::take; that keeps the raw copy and feeds libvterm, whose callbacks update
 * the cursor, flags and counters. No thread reads in the background: the screen changes only while
 * pump, a wait or waitForExit is running, so a test has to wait before it looks. Replies to
 * queries and encoded keys travel the other way through Emulator::answer. The exit status is
 * stored once, by reap, and the other methods take its presence to mean that the program has
 * ended.
 */
#include "e2e/terminal_session.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Encodes one code point as one to four bytes: the lead byte carries the length and the top bits,
// each later byte six more bits. The box line U+2502 takes the third branch: 0xE0 | 2, 0x80 | 0x14
// and 0x80 | 0x02 give E2 94 82.
std::string utf8Of(std::uint32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Translates a status from waitpid. If the program neither exited nor died of a signal, both flags
// stay false.
ExitStatus statusOf(int waitStatus) {
    ExitStatus status;
    if (WIFEXITED(waitStatus)) {
        status.exited = true;
        status.code = WEXITSTATUS(waitStatus);
    } else if (WIFSIGNALED(waitStatus)) {
        status.signalled = true;
        status.signal = WTERMSIG(waitStatus);
    }
    return status;
}

// The default test has to come first: libvterm marks a default colour with a flag beside the
// colour's kind, so a default could otherwise be reported as a palette index.
int colourIndex(const VTermColor& colour, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
        return -1;
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
    return -2; // a direct colour; the programs use none
}

// The session's master side is non-blocking, so a long input can be accepted in pieces: each round
// moves past what was taken and offers the rest. Any error besides EINTR and EAGAIN ends the call
// without a report, for instance when the program has gone.
void writeAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t written = ::write(fd, bytes, length);
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
            // A full input queue is waited on for up to 100 ms a round, which avoids spinning
            // until the program reads.
            pollfd out{fd, POLLOUT, 0};
            ::poll(&out, 1, 100);
            continue;
        }
        if (written <= 0) return;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

} // namespace

std::filesystem::path programPath(std::string_view name) {
    return std::filesystem::path(CORVELLA_BIN_DIR) / std::string(name);
}

namespace keys {
// The numbers in the sequences skip 16 between F5 and F6, so they are listed, not computed. Number
// 6 reads sequences[5], ESC [17~. The returned view points at static storage and stays valid.
std::string_view function(int number) {
    static constexpr std::string_view sequences[] = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",
                                                     "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~",
                                                     "\x1b[20~", "\x1b[21~"};
    if (number < 1 || number > 10) throw std::out_of_range("no such function key");
    return sequences[number - 1];
}

// Keeps the low five bits, so case makes no difference: 'C' (0x43) and 'c' (0x63) both give 0x03.
std::string ctrl(char letter) {
    return std::string(1, static_cast<char>((letter & 0x1F)));
}
} // namespace keys

// Owns the libvterm terminal and gathers what its callbacks report. Its address is handed to
// libvterm as the user pointer, so the object must stay where it was built; hence no copying.
struct TerminalSession::Emulator {
    VTerm* terminal = nullptr;
    VTermScreen* screen = nullptr;
    // Borrowed from the session, which closes it. While it is -1, replies are dropped.
    int master = -1;
    std::string output;
    VTermPos cursor{0, 0};
    bool cursorVisible = true;
    bool alternateScreen = false;
    // Never goes back to false, so a visit to the alternate screen is remembered after the program
    // has left it.
    bool everAlternateScreen = false;
    int bells = 0;
    int titleChanges = 0;
    int scrolledLines = 0;
    // Set only for the duration of bytesOf.
    std::string* capture = nullptr; // when set, the emulator's output goes here, not out

    static int moveCursor(VTermPos position, VTermPos, int visible, void* user) {
        auto* self = static_cast<Emulator*>(user);
        self->cursor = position;
        self->cursorVisible = visible != 0;
        return 1;
    }
    // The title and the icon name share one counter, so a program that sets both raises it more
    // than once.
    static int setProperty(VTermProp property, VTermValue* value, void* user) {
        auto* self = static_cast<Emulator*>(user);
        if (property == VTERM_PROP_ALTSCREEN) {
            self->alternateScreen = value->boolean != 0;
            if (self->alternateScreen) self->everAlternateScreen = true;
        } else if (property == VTERM_PROP_CURSORVISIBLE) {
            self->cursorVisible = value->boolean != 0;
        } else if (property == VTERM_PROP_TITLE || property == VTERM_PROP_ICONNAME) {
            ++self->titleChanges;
        }
        return 1;
    }
    static int ring(void* user) {
        ++static_cast<Emulator*>(user)->bells;
        return 1;
    }
    // Only the count is kept. The text of a scrolled line survives in output, not on the screen.
    static int pushLine(int, const VTermScreenCell*, void* user) {
        ++static_cast<Emulator*>(user)->scrolledLines;
        return 1;
    }
    // The emulator's answers to the program's queries go back to the program.
    static void answer(const char* bytes, std::size_t length, void* user) {
        auto* self = static_cast<Emulator*>(user);
        if (self->capture != nullptr)
            self->capture->append(bytes, length);
        else if (self->master >= 0)
            writeAll(self->master, bytes, length);
    }

    Emulator(int rows, int columns) {
        terminal = vterm_new(rows, columns);
        vterm_set_utf8(terminal, 1);
        vterm_output_set_callback(terminal, &Emulator::answer, this);
        screen = vterm_obtain_screen(terminal);
        // Static because libvterm keeps the pointer to this table and does not copy it; one table
        // serves every session, as the user pointer tells them apart.
        static const VTermScreenCallbacks callbacks = [] {
            VTermScreenCallbacks c{};
            c.movecursor = &Emulator::moveCursor;
            c.settermprop = &Emulator::setProperty;
            c.bell = &Emulator::ring;
            c.sb_pushline = &Emulator::pushLine;
            return c;
        }();
        vterm_screen_set_callbacks(screen, &callbacks, this);
        // Gives libvterm a second screen buffer. Without it a switch to the alternate screen would
        // not be carried out or reported to setProperty.
        vterm_screen_enable_altscreen(screen, 1);
        // Comes after the callbacks are in place, so that the properties a reset announces reach
        // the fields above.
        vterm_screen_reset(screen, 1);
    }
    ~Emulator() { vterm_free(terminal); }
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    // A read may end in the middle of an escape sequence or a UTF-8 character; libvterm keeps the
    // unfinished part and goes on with the next call.
    void take(const char* bytes, std::size_t length) {
        output.append(bytes, length);
        vterm_input_write(terminal, bytes, length);
    }
};

// Starts the program at once. A failed fork throws, but a failed chdir or exec happens in the
// child and shows only later, as exit code 126 or 127.
TerminalSession::TerminalSession(const std::filesystem::path& program, SessionOptions options) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options.rows);
    size.ws_col = static_cast<unsigned short>(options.columns);
    // Everything the child needs is prepared before the fork.
    std::vector<std::string> arguments{program.string()};
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    // The pointers lead into the strings of arguments, which must not be changed or resized from
    // here to the exec. The closing null pointer is what execv needs to find the end.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string termEntry = "TERM=" + options.term;
    std::vector<std::string> environment{termEntry, "LC_ALL=C.UTF-8"};
    // The caller's entries come last and are put in that order, so an entry for TERM or LC_ALL
    // replaces the one given here.
    environment.insert(environment.end(), options.environment.begin(), options.environment.end());

    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
        // The folder changes before the exec, so a relative program path would be looked up from
        // the working directory. LINES and COLUMNS are removed because curses programs may believe
        // them over the real window size.
        if (::chdir(options.workingDirectory.c_str()) != 0) ::_exit(126);
        ::unsetenv("LINES");
        ::unsetenv("COLUMNS");
        // putenv stores the pointer itself, not a copy, so the strings have to last until the
        // exec. SIGPIPE goes back to its default afterwards because an ignored signal stays
        // ignored across an exec.
        for (auto& entry : environment)
            ::putenv(entry.data());
        ::signal(SIGPIPE, SIG_DFL);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    emulator_ = new Emulator(options.rows, options.columns);
    emulator_->master = master_;
}

TerminalSession::~TerminalSession() {
    // The blocking reap after the kill collects the child, so no zombie is left; SIGKILL cannot be
    // caught, so the wait ends.
    if (!status_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        reap(true);
    }
    if (master_ >= 0) ::close(master_);
    delete emulator_;
}

void TerminalSession::send(std::string_view bytes) {
    writeAll(master_, bytes.data(), bytes.size());
}

namespace {
// The table follows the order of TerminalKey up to pageDown, and the function keys follow as one
// run. A key added to the enum needs its entry at the same position. f3 has index 16 and f1 index
// 14, so 16 - 14 + 1 gives function key 3.
VTermKey vtermKeyOf(TerminalKey key) {
    static constexpr VTermKey named[] = {
        VTERM_KEY_ENTER, VTERM_KEY_TAB,  VTERM_KEY_BACKSPACE, VTERM_KEY_ESCAPE,  VTERM_KEY_UP,
        VTERM_KEY_DOWN,  VTERM_KEY_LEFT, VTERM_KEY_RIGHT,     VTERM_KEY_INS,     VTERM_KEY_DEL,
        VTERM_KEY_HOME,  VTERM_KEY_END,  VTERM_KEY_PAGEUP,    VTERM_KEY_PAGEDOWN};
    auto index = static_cast<int>(key);
    if (index < static_cast<int>(std::size(named))) return named[index];
    return static_cast<VTermKey>(VTERM_KEY_FUNCTION(index - static_cast<int>(TerminalKey::f1) + 1));
}
} // namespace

// Nothing is written here directly: libvterm encodes the key and passes the bytes to
// Emulator::answer, which sends them to the program.
void TerminalSession::press(TerminalKey key) {
    vterm_keyboard_key(emulator_->terminal, vtermKeyOf(key), VTERM_MOD_NONE);
}

std::string TerminalSession::bytesOf(TerminalKey key) const {
    std::string bytes;
    emulator_->capture = &bytes;
    vterm_keyboard_key(emulator_->terminal, vtermKeyOf(key), VTERM_MOD_NONE);
    // Must be cleared before the return, or the next reply would be appended to a string that no
    // longer exists.
    emulator_->capture = nullptr;
    return bytes;
}

// Asks for the pen, meaning how the next character would be drawn. Cells already on the screen
// play no part.
bool TerminalSession::attributesReset() const {
    VTermState* state = vterm_obtain_state(emulator_->terminal);
    VTermValue value{};
    vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &value);
    if (value.boolean) return false;
    vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &value);
    if (value.boolean) return false;
    vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &value);
    if (!VTERM_COLOR_IS_DEFAULT_FG(&value.color)) return false;
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &value);
    return VTERM_COLOR_IS_DEFAULT_BG(&value.color);
}

// One poll and at most one read of 8192 bytes. True means that bytes arrived and more may be
// waiting, so callers loop on readOnce(0) to drain. False covers silence, an interrupted read and
// the end of the program; status_ tells the last one apart.
bool TerminalSession::readOnce(int timeoutMs) {
    pollfd input{master_, POLLIN, 0};
    int ready = ::poll(&input, 1, timeoutMs);
    if (ready <= 0) {
        reap(false);
        return false;
    }
    char buffer[8192];
    ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got > 0) {
        emulator_->take(buffer, static_cast<std::size_t>(got));
        return true;
    }
    // EIO: the program has closed its side; it has ended or is about to.
    if (got < 0 && errno == EINTR) return false;
    reap(true);
    return false;
}

// Once a status is stored the pid is not waited for again, since the system may give the number to
// another process. With WNOHANG a running child yields 0, which differs from pid_ and leaves
// status_ empty.
void TerminalSession::reap(bool wait) {
    if (status_ || pid_ <= 0) return;
    int waitStatus = 0;
    pid_t done = ::waitpid(pid_, &waitStatus, wait ? 0 : WNOHANG);
    if (done == pid_) status_ = statusOf(waitStatus);
}

void TerminalSession::pump(std::chrono::milliseconds duration) {
    const auto deadline = Clock::now() + duration;
    while (Clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A remainder of 0.4 ms is cut to 0 and raised to 1, so the last stretch waits in poll
        // instead of spinning.
        if (!readOnce(static_cast<int>(std::max<long long>(1, left.count()))) && status_) {
            // The program's last output can still be queued after its exit was noticed.
            while (readOnce(0)) {
            }
            return;
        }
    }
}

// Output is drained before each test, so the condition sees the newest screen. It is tested before
// the exit and the deadline are looked at, so a program that prints the text and ends still counts
// as a success, and even a zero time-out gets one test.
bool TerminalSession::waitUntil(const std::function<bool()>& condition,
                                std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        while (readOnce(0)) {
        }
        if (condition()) return true;
        if (status_ || Clock::now() >= deadline) return false;
        readOnce(20);
    }
}

// Compares bytes within a single row, so text that wraps onto the next row is not found. The size
// is taken once, before the wait begins.
bool TerminalSession::waitForText(std::string_view text, int rowNumber,
                                  std::chrono::milliseconds timeout) {
    int rows = 0;
    int columns = 0;
    vterm_get_size(emulator_->terminal, &rows, &columns);
    return waitUntil(
        [&] {
            for (int r = rowNumber == 0 ? 1 : rowNumber; r <= (rowNumber == 0 ? rows : rowNumber);
                 ++r)
                if (row(r).find(text) != std::string::npos) return true;
            return false;
        },
        timeout);
}

// Silence is measured from the call or the last output, in steps of about 10 ms. The caller is not
// told whether quiet, the time-out or the program's end stopped the wait.
void TerminalSession::waitForQuiet(std::chrono::milliseconds quiet,
                                   std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    auto lastOutput = Clock::now();
    while (Clock::now() < deadline && !status_) {
        if (readOnce(10))
            lastOutput = Clock::now();
        else if (Clock::now() - lastOutput >= quiet)
            return;
    }
}

// A row outside the screen gives an empty string. Positions in the result are bytes, not columns:
// a box line fills one cell but three bytes, so use cell to look at a given column.
std::string TerminalSession::row(int rowNumber) const {
    int rows = 0;
    int columns = 0;
    vterm_get_size(emulator_->terminal, &rows, &columns);
    std::string text;
    if (rowNumber < 1 || rowNumber > rows) return text;
    for (int column = 0; column < columns; ++column) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(emulator_->screen, VTermPos{rowNumber - 1, column}, &cell);
        if (cell.chars[0] == 0) {
            text += ' ';
            continue;
        }
        if (cell.chars[0] == static_cast<std::uint32_t>(-1)) continue; // right half of a wide one
        // A cell can hold a base character followed by combining marks.
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
            text += utf8Of(cell.chars[i]);
    }
    return text;
}

std::string TerminalSession::trimmedRow(int rowNumber) const {
    std::string text = row(rowNumber);
    // For a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole string
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The vector counts from 0: row 1 is element 0.
std::vector<std::string> TerminalSession::screen() const {
    int rows = 0;
    int columns = 0;
    vterm_get_size(emulator_->terminal, &rows, &columns);
    std::vector<std::string> lines;
    for (int r = 1; r <= rows; ++r)
        lines.push_back(trimmedRow(r));
    return lines;
}

ScreenCell TerminalSession::cell(int rowNumber, int column) const {
    VTermScreenCell cell{};
    ScreenCell result;
    // A position outside the screen gives a default ScreenCell: empty text and default colours.
    if (!vterm_screen_get_cell(emulator_->screen, VTermPos{rowNumber - 1, column - 1}, &cell))
        return result;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
        result.text += utf8Of(cell.chars[i]);
    result.foreground = colourIndex(cell.fg, true);
    result.background = colourIndex(cell.bg, false);
    result.bold = cell.attrs.bold != 0;
    result.reverse = cell.attrs.reverse != 0;
    return result;
}

// libvterm counts from 0, the tests from 1.
int TerminalSession::cursorRow() const {
    return emulator_->cursor.row + 1;
}
int TerminalSession::cursorColumn() const {
    return emulator_->cursor.col + 1;
}
bool TerminalSession::cursorVisible() const {
    return emulator_->cursorVisible;
}

int TerminalSession::titleChanges() const {
    return emulator_->titleChanges;
}
bool TerminalSession::everEnteredAlternateScreen() const {
    const std::string& out = emulator_->output;
    // Also looks at the bytes themselves, whatever the emulator made of them.
    return emulator_->everAlternateScreen || out.find("\x1b[?1049h") != std::string::npos ||
           out.find("\x1b[?1047h") != std::string::npos ||
           out.find("\x1b[?47h") != std::string::npos;
}

bool TerminalSession::onAlternateScreen() const {
    return emulator_->alternateScreen;
}
int TerminalSession::bells() const {
    return emulator_->bells;
}
int TerminalSession::scrolledLines() const {
    return emulator_->scrolledLines;
}
const std::string& TerminalSession::output() const {
    return emulator_->output;
}

termios TerminalSession::modes() const {
    termios modes{};
    ::tcgetattr(master_, &modes);
    return modes;
}

// The emulator changes first, so that it already has the new size when the program redraws.
// Setting the window size is what makes the kernel send SIGWINCH to the foreground programs.
void TerminalSession::resize(int rows, int columns) {
    vterm_set_size(emulator_->terminal, rows, columns);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(master_, TIOCSWINSZ, &size);
}

void TerminalSession::signal(int signalNumber) {
    // After the child has been collected its pid may belong to another process, so nothing is
    // sent.
    if (!status_ && pid_ > 0) ::kill(pid_, signalNumber);
}

// Collects an exit that no read has noticed yet before it answers.
bool TerminalSession::running() {
    reap(false);
    return !status_;
}

std::optional<ExitStatus> TerminalSession::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!status_ && Clock::now() < deadline)
        readOnce(20);
    // Picks up output still queued at the exit, so that the screen and output() are complete for
    // the checks that follow.
    while (readOnce(0)) {
    }
    return status_;
}

int TerminalSession::pid() const {
    return pid_;
}

// mkdtemp replaces the six X characters in place, so pattern holds the real name afterwards.
TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "e2e_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

PlainRun runWithoutTerminal(const std::filesystem::path& program,
                            const std::filesystem::path& workingDirectory,
                            const std::vector<std::string>& arguments) {
    int out[2];
    int err[2];
    // The close-on-exec flag closes the original pipe ends in the program. The copies made by dup2
    // lack the flag and stay open as its standard output and error.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        if (::chdir(workingDirectory.c_str()) != 0) ::_exit(126);
        ::setsid(); // no controlling terminal either
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    PlainRun run;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* targets[2] = {&run.standardOutput, &run.standardError};
    int open = 2;
    // Both pipes are watched together, since a program that fills one while only the other is read
    // would stall. A pipe ends when its last writer is gone, which is why the parent closed its
    // own write ends above. Ten seconds without output or an end also stop the loop.
    while (open > 0) {
        if (::poll(fds, 2, 10000) <= 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                targets[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(fds[i].fd);
                // poll skips negative descriptors, so a finished pipe no longer wakes the loop.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (auto& fd : fds)
        if (fd.fd >= 0) ::close(fd.fd);
    int waitStatus = 0;
    ::waitpid(pid, &waitStatus, 0);
    run.status = statusOf(waitStatus);
    return run;
}

} // namespace e2e
