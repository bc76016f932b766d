// A scripted PC for tests: keys come from a script, the page can be read back as UTF-8 rows,
// the printer's bytes are captured (and the printer can be made to fail), and the current
// directory and drive B: are fresh temporary folders.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pc/backend.h"
#include "pc/console.h"
#include "pc/disk.h"
#include "pc/printer.h"
#include "pc/runtime.h"

namespace pc::testing {

// Thrown when the program waits for a key and the script has none left: the test then reads
// the page as the program left it. Deliberately not a std::exception, so no program guard
// takes it for a failure.
struct ScriptEnded {};

class ScriptedBackend : public Backend {
  public:
    struct Step {
        enum Kind { key, idle, snapshot } kind = key;
        Key value;
        long count = 0; // the 1 ms polls an idle step lasts, or the times a key step repeats
    };

    void present(const Page& page, CursorState cursor) override;
    void bell() override { ++bells; }
    Key readKey(int timeoutMs) override;
    void sleepMs(int ms) override { sleptMs += ms; }

    std::deque<Step> script;
    std::vector<Page> snapshots;
    Page shown;
    CursorState cursor;
    int bells = 0;
    long emptyPolls = 0;
    long sleptMs = 0;
};

class CapturePrinterPort : public PrinterPort {
  public:
    PrinterStatus open() override;
    PrinterStatus write(std::string_view bytes) override;
    void close() override { isOpen = false; }

    std::string bytes;
    bool isOpen = false;
    int opens = 0;
    int writes = 0;
    // A failure to report at the open, or at the write with this number (from 1).
    PrinterStatus failOpen = PrinterStatus::ok;
    int failAtWrite = 0;
    PrinterStatus failure = PrinterStatus::timeOut;
};

class ScriptedMachine {
  public:
    explicit ScriptedMachine(std::uint8_t cursorLeftCode = mainProgramCursorLeft);
    ~ScriptedMachine();
    ScriptedMachine(const ScriptedMachine&) = delete;
    ScriptedMachine& operator=(const ScriptedMachine&) = delete;

    // Script building. Text is typed key by key (UTF-8 letters of code page 437 become their
    // bytes); "\r" is <RET>.
    ScriptedMachine& type(std::string_view text);
    ScriptedMachine& key(Key key);
    ScriptedMachine& key(char code) { return key(Key::single(static_cast<std::uint8_t>(code))); }
    ScriptedMachine& scan(std::uint8_t code) { return key(Key::extended(code)); }
    ScriptedMachine& idle(long polls);
    ScriptedMachine& snapshot();

    // Runs the program until it ends or the script runs out. Returns the exit status, or -1
    // when the script ran out.
    int run(const Program& program);

    std::string row(int number) const;        // the row as UTF-8 glyphs, all 80 columns
    std::string trimmedRow(int number) const; // the same without trailing blanks
    std::vector<std::string> rows(int first, int last) const;
    const Page& page() const { return console.page(); }

    std::filesystem::path here() const { return currentDir; }
    std::filesystem::path driveB() const { return driveBDir; }
    void writeFile(const std::filesystem::path& path, std::string_view bytes) const;
    std::string readFile(const std::filesystem::path& path) const;

    std::filesystem::path root;
    std::filesystem::path currentDir;
    std::filesystem::path driveBDir;
    ScriptedBackend backend;
    CapturePrinterPort printerPort;
    Printer printer;
    Console console;
    Disk disk;
    Machine machine;
};

// The UTF-8 text of a page row without its trailing blanks.
std::string trimRight(std::string text);

} // namespace pc::testing
