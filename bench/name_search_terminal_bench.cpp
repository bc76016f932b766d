// The name search as a user meets it: the built corvella runs in a pseudo-terminal of 80 x 25
// (the end-to-end tests' harness), and the time from the <RET> after the search text to the
// "End of WEST encountered..." line on the screen is set beside `grep -F -c` of the same text
// in the same file, both with the file in the page cache.
//
//     name_search_terminal_bench [MEGABYTES]
//
// The synthetic name file (1024 MB unless told otherwise; the text in three lines near its
// end) is written into a temporary folder as WEST, which the search finds before drive B:'s,
// and removed at the end.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/synthetic_name_file.h"
#include "e2e/terminal_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void copyFile(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream(to, std::ios::binary) << in.rdbuf();
}

// Reads the file once, so that both searches find it in the page cache.
void warm(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string block(1 << 20, '\0');
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    }
}

bool step(e2e::TerminalSession& session, std::string_view text, int row, const char* what) {
    if (session.waitForText(text, row, 30s)) return true;
    std::fprintf(stderr, "name_search_terminal_bench: no %s on the screen\n", what);
    return false;
}

// From the title panel to the prompt for the search text of the name search in WEST.
bool openSearch(e2e::TerminalSession& session) {
    if (!step(session, "...any key to continue", 19, "title panel")) return false;
    session.send(" ");
    if (!step(session, "*** PRIMARY  DEFAULTS ***", 2, "PRIMARY DEFAULTS")) return false;
    session.send("\r");
    if (!step(session, "*** WAYPOINT ENTRY ***", 1, "WAYPOINT ENTRY")) return false;
    session.send("\r");
    if (!step(session, "Cruise Altitude--> 5000 <--default", 9, "cruise altitude")) return false;
    session.send("?\rXX\r\r");
    if (!step(session, "Search which file?", 16, "file choice")) return false;
    session.send("W");
    return step(session, "Enter characters to find in WEST", 16, "search text prompt");
}

// Seconds from <RET> to the end line, or a negative figure when it did not come.
double searchThroughTerminal(e2e::TerminalSession& session) {
    session.send(bench::nameSearchText);
    session.waitForQuiet(50ms);
    const auto start = Clock::now();
    session.send("\r");
    if (!session.waitForText("End of WEST encountered...", 24, 600s)) return -1;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // "?" chooses the file again, for the next round.
    session.send("?");
    if (!step(session, "Search which file?", 16, "file choice")) return -1;
    session.send("W");
    if (!step(session, "Enter characters to find in WEST", 16, "search text prompt")) return -1;
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    const long megabytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1024;
    if (argc > 2 || megabytes <= 0) {
        std::fprintf(stderr, "usage: name_search_terminal_bench [MEGABYTES]\n");
        return 2;
    }
    const fs::path program = e2e::programPath("corvella");
    bench::BenchFolder folder("name_search_terminal_bench");
    if (!folder.made()) {
        std::perror("mkdtemp");
        return 1;
    }
    for (const char* name : {"SAMPLE.APL", "DEFAULT.DAT"})
        copyFile(fs::path(CORVELLA_SOURCE_DIR) / "corvella/demo" / name, folder.path() / name);
    const fs::path file = folder.path() / "WEST";
    const std::uintmax_t wanted = static_cast<std::uintmax_t>(megabytes) << 20;
    const bench::NameFile written = bench::writeNameFile(file, wanted);
    if (written.size < wanted) {
        std::fprintf(stderr, "name_search_terminal_bench: cannot write %s\n", file.c_str());
        return 1;
    }
    std::printf("synthetic name file: %.1f MB, %d lines hold \"%s\"\n",
                static_cast<double>(written.size) / (1024.0 * 1024.0), written.linesWithText,
                bench::nameSearchText);
    warm(file);

    e2e::SessionOptions options;
    options.workingDirectory = folder.path();
    e2e::TerminalSession session(program, options);
    if (!openSearch(session)) return 1;

    double bestSearch = 0, bestGrep = 0;
    for (int round = 1; round <= 3; ++round) {
        const bench::GrepRun grep = bench::grepCount(file, bench::nameSearchText);
        const double search = searchThroughTerminal(session);
        if (search < 0 || grep.matches < 0) {
            std::fprintf(stderr, "name_search_terminal_bench: round %d failed\n", round);
            return 1;
        }
        std::printf("round %d: corvella through the terminal %.3f s (%.0f MB/s), "
                    "grep -F -c %.3f s (%d matching lines), ratio %.2f\n",
                    round, search, bench::megabytesPerSecond(written.size, search), grep.seconds,
                    grep.matches, search / grep.seconds);
        if (round == 1 || search < bestSearch) bestSearch = search;
        if (round == 1 || grep.seconds < bestGrep) bestGrep = grep.seconds;
    }
    std::printf("best of three: corvella %.3f s, grep -F -c %.3f s, ratio %.2f\n", bestSearch,
                bestGrep, bestSearch / bestGrep);
    session.signal(SIGTERM);
    session.waitForExit();
    return 0;
}
