/*
 * Drives a console, printer and disk from a queue of steps. The builder methods append keys, idle
 * time and snapshots to backend.script; run then executes the program under runGuarded, and
 * readKey takes steps from the front until one answers the wait. A test therefore builds the
 * script first, runs, and then inspects the page, the snapshots and the captured printer bytes.
 */
#include "pc/scripted.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "pc/blanks.h"
#include "pc/cp437.h"

namespace pc::testing {

namespace fs = std::filesystem;

void ScriptedBackend::present(const Page& page, CursorState state) {
    shown = page;
    cursor = state;
}

// Example: an idle step of 250 answers readKey(100) with no key twice, leaving 50; the third call
// uses those up, drops the step and goes on to the next with 50 polls left. A timeout of 0 still
// counts as one poll, and a negative one blocks.
Key ScriptedBackend::readKey(int timeoutMs) {
    // A wait of n milliseconds lasts as long as n polls of one millisecond.
    long pollsLeft = std::max(timeoutMs, 1);
    for (;;) {
        if (script.empty()) throw ScriptEnded{};
        Step& step = script.front();
        // A snapshot takes no time: it copies the page last presented and the same wait goes on.
        if (step.kind == Step::snapshot) {
            snapshots.push_back(shown);
            script.pop_front();
            continue;
        }
        if (step.kind == Step::idle) {
            if (timeoutMs < 0) {
                // A blocking wait lets the idle time pass.
                script.pop_front();
                continue;
            }
            long passed = std::min(step.count, pollsLeft);
            emptyPolls += passed;
            pollsLeft -= passed;
            step.count -= passed;
            if (step.count <= 0) script.pop_front();
            if (pollsLeft == 0) return Key::none();
            continue;
        }
        Key value = step.value;
        // A count of 0, as key() queues it, delivers the key once; a count of 3 delivers it three
        // times.
        if (--step.count <= 0) script.pop_front();
        return value;
    }
}

PrinterStatus CapturePrinterPort::open() {
    ++opens;
    if (failOpen != PrinterStatus::ok) return failOpen;
    isOpen = true;
    return PrinterStatus::ok;
}

PrinterStatus CapturePrinterPort::write(std::string_view data) {
    ++writes;
    // With failAtWrite 2 the first write is kept and every later one fails, adding nothing to
    // bytes.
    if (failAtWrite != 0 && writes >= failAtWrite) return failure;
    bytes.append(data);
    return PrinterStatus::ok;
}

namespace {

fs::path makeRoot() {
    std::random_device random;
    for (;;) {
        fs::path root = fs::temp_directory_path() / ("pc-test-" + std::to_string(random()));
        // False means the name is taken, so another number is tried.
        if (fs::create_directory(root)) {
            fs::create_directory(root / "here");
            fs::create_directory(root / "driveB");
            return root;
        }
    }
}

} // namespace

// Members are built in the order the class declares them: root before the folders in it, and the
// port before the printer, whose destructor may still close it.
ScriptedMachine::ScriptedMachine(std::uint8_t cursorLeftCode)
    : root(makeRoot()), currentDir(root / "here"), driveBDir(root / "driveB"), printer(printerPort),
      console(backend, cursorLeftCode),
      disk(currentDir, driveBDir), machine{console, printer, disk} {}

ScriptedMachine::~ScriptedMachine() {
    std::error_code ec;
    // Write permission is given back first, since files in a folder without it cannot be removed.
    fs::permissions(currentDir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
}

ScriptedMachine& ScriptedMachine::type(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            key(static_cast<char>(b));
            ++i;
            continue;
        }
        int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
        // Example: é is C3 A9, so extra is 1, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives
        // 0xE9.
        char32_t c = b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += 1 + extra;
        int byte = cp437ByteOf(c);
        if (byte < 0) throw std::invalid_argument("character not in code page 437");
        key(Key::single(static_cast<std::uint8_t>(byte)));
    }
    return *this;
}

ScriptedMachine& ScriptedMachine::key(Key value) {
    backend.script.push_back({ScriptedBackend::Step::key, value, 0});
    return *this;
}

ScriptedMachine& ScriptedMachine::idle(long polls) {
    backend.script.push_back({ScriptedBackend::Step::idle, Key::none(), polls});
    return *this;
}

ScriptedMachine& ScriptedMachine::snapshot() {
    backend.script.push_back({ScriptedBackend::Step::snapshot, Key::none(), 0});
    return *this;
}

int ScriptedMachine::run(const Program& program) {
    try {
        int status = runGuarded(machine, program);
        console.flush();
        return status;
    } catch (const ScriptEnded&) {
        console.flush();
        return -1;
    }
}

std::string trimRight(std::string text) {
    return std::string(withoutTrailingBlanks(text));
}

std::string ScriptedMachine::row(int number) const {
    return console.page().rowText(number);
}

std::string ScriptedMachine::trimmedRow(int number) const {
    return trimRight(row(number));
}

std::vector<std::string> ScriptedMachine::rows(int first, int last) const {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r)
        out.push_back(trimmedRow(r));
    return out;
}

void ScriptedMachine::writeFile(const fs::path& path, std::string_view bytes) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ScriptedMachine::readFile(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace pc::testing
