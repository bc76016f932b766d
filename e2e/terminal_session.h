// End-to-end sessions: a built program runs in a pseudo-terminal of 80 x 25 (or another size),
// its output feeds a terminal emulator in memory, and a test sends keys as a terminal sends
// them and reads back what a user would see.
//
// Rows and columns count from 1. Waits poll the program's output and end as soon as the
// condition holds; their time-out is only a safety net for a program that hangs.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <termios.h>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

inline constexpr std::chrono::milliseconds defaultTimeout = 10s;

// A program of the build tree's bin folder.
std::filesystem::path programPath(std::string_view name);

// The bytes a terminal sends for a key (xterm's normal cursor-key mode).
namespace keys {
inline constexpr std::string_view up = "\x1b[A", down = "\x1b[B", right = "\x1b[C", left = "\x1b[D",
                                  home = "\x1b[H", end = "\x1b[F", insert = "\x1b[2~",
                                  del = "\x1b[3~", pageUp = "\x1b[5~", pageDown = "\x1b[6~",
                                  enter = "\r", escape = "\x1b", backspace = "\x7f", tab = "\t";
// F1 ... F10.
std::string_view function(int number);
// Ctrl and a letter: ctrl('C') is "\x03".
std::string ctrl(char letter);
} // namespace keys

// Keys that the emulated terminal encodes itself, by the modes the program has set.
enum class TerminalKey {
    enter,
    tab,
    backspace,
    escape,
    up,
    down,
    left,
    right,
    insert,
    del,
    home,
    end,
    pageUp,
    pageDown,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10
};

struct SessionOptions {
    std::filesystem::path workingDirectory = std::filesystem::current_path();
    std::vector<std::string> arguments;
    int rows = 25;
    int columns = 80;
    std::string term = "xterm-256color";
    // Further environment entries, "NAME=value".
    std::vector<std::string> environment;
};

// One cell as the emulator shows it.
struct ScreenCell {
    std::string text;    // the cell's character as UTF-8 ("" for a cell never written)
    int foreground = -1; // palette index, or -1 for the terminal's default colour
    int background = -1;
    bool bold = false;
    bool reverse = false;
};

struct ExitStatus {
    bool exited = false; // ended by exit() with code
    int code = 0;
    bool signalled = false; // ended by signal number signal
    int signal = 0;
};

class TerminalSession {
  public:
    explicit TerminalSession(const std::filesystem::path& program, SessionOptions options = {});
    ~TerminalSession(); // a program still running is killed
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Input bytes, exactly as given.
    void send(std::string_view bytes);
    // A key as the emulated terminal sends it in its present modes (Up is ESC O A once the
    // program has asked for application cursor keys).
    void press(TerminalKey key);

    // Reads the program's output for up to the given time (returns early once it has ended).
    void pump(std::chrono::milliseconds duration);
    // Waits until the condition holds on the screen; false after the time-out.
    bool waitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until text appears on the row, or on any row when row is 0.
    bool waitForText(std::string_view text, int row = 0,
                     std::chrono::milliseconds timeout = defaultTimeout);
    // Waits until the program's output has been quiet for the given time.
    void waitForQuiet(std::chrono::milliseconds quiet = 100ms,
                      std::chrono::milliseconds timeout = defaultTimeout);

    // The row as UTF-8, all columns (unwritten cells as blanks), and without trailing blanks.
    std::string row(int row) const;
    std::string trimmedRow(int row) const;
    std::vector<std::string> screen() const; // every row, trimmed
    ScreenCell cell(int row, int column) const;
    int cursorRow() const;
    int cursorColumn() const;
    bool cursorVisible() const;
    bool everEnteredAlternateScreen() const;
    // How often the window's title or icon name was set.
    int titleChanges() const;
    bool onAlternateScreen() const;
    int bells() const;
    // Lines that scrolled off the top of the screen since the start.
    int scrolledLines() const;
    // The pen draws in the terminal's default colours, without bold or reverse.
    bool attributesReset() const;
    // The bytes the emulated terminal would send for the key in its present modes.
    std::string bytesOf(TerminalKey key) const;
    // Everything the program wrote, as sent.
    const std::string& output() const;
    // The terminal modes of the pseudo-terminal as the program left them.
    termios modes() const;

    // Changes the terminal's size, as a user resizing the window.
    void resize(int rows, int columns);
    void signal(int signalNumber);
    bool running();
    // Waits for the program to end; nothing after the time-out.
    std::optional<ExitStatus> waitForExit(std::chrono::milliseconds timeout = defaultTimeout);
    int pid() const;

  private:
    struct Emulator;
    bool readOnce(int timeoutMs);
    void reap(bool wait);

    int master_ = -1;
    int pid_ = -1;
    std::optional<ExitStatus> status_;
    Emulator* emulator_ = nullptr;
};

// A fresh folder for one test (a program's current directory), removed with all it holds at
// the end.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

struct PlainRun {
    ExitStatus status;
    std::string standardOutput;
    std::string standardError;
};

// Runs a program with standard input from /dev/null and its output into pipes: no terminal.
PlainRun
runWithoutTerminal(const std::filesystem::path& program,
                   const std::filesystem::path& workingDirectory = std::filesystem::current_path(),
                   const std::vector<std::string>& arguments = {});

} // namespace e2e
