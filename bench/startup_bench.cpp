// Starts a program in a pseudo-terminal of 80 x 25 and prints what its start costs: the time to
// the first text on the screen and to the end of the first page's output, its resident memory,
// and the processor time it uses in 3 seconds of waiting on the first screen and in 3 seconds
// after one key. The share of a core on the first screen is set beside two peers measured in
// the same 3 seconds: cat waiting for input in a pseudo-terminal of its own (a program that
// only sleeps), and a loop that polls its input with a time-out of 1 ms (how the title panel of
// corvella used to wait).
//
//     startup_bench [PROGRAM [KEY]]
//
// PROGRAM defaults to the build tree's corvella, KEY to Enter. The program runs in the
// current directory.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e/terminal_session.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time (user and system) the process has used, in milliseconds.
double cpuMilliseconds(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    auto afterName = line.rfind(')');
    if (afterName == std::string::npos) return -1;
    std::istringstream fields(line.substr(afterName + 2));
    std::string field;
    // Fields from the third on: state, ppid, pgrp, session, tty, tpgid, flags, minflt,
    // cminflt, majflt, cmajflt, utime, stime.
    for (int i = 3; i <= 13; ++i)
        fields >> field;
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    return 1000.0 * static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The time the process has run on a processor, in milliseconds, to the nanosecond where the
// kernel keeps scheduler figures (the ticks of /proc/PID/stat are 10 ms).
double runMilliseconds(int pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    long long nanoseconds = -1;
    if (schedstat >> nanoseconds) return static_cast<double>(nanoseconds) / 1e6;
    return cpuMilliseconds(pid);
}

double shareOfACore(double cpuMs, std::chrono::milliseconds window) {
    return 100.0 * cpuMs / static_cast<double>(window.count());
}

// A child that polls a pipe nobody writes with a time-out of 1 ms, again and again.
int startPollingPeer() {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    int pid = ::fork();
    if (pid == 0) {
        ::close(fds[1]);
        pollfd input{fds[0], POLLIN, 0};
        for (;;)
            ::poll(&input, 1, 1);
    }
    ::close(fds[0]);
    return pid;
}

std::string statusLine(int pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0) {
            auto value = line.find_first_not_of(" \t", name.size() + 1);
            return value == std::string::npos ? "" : line.substr(value);
        }
    return "?";
}

bool screenHasText(const e2e::TerminalSession& session) {
    for (const std::string& row : session.screen())
        if (!row.empty()) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path program =
        argc > 1 ? std::filesystem::path(argv[1]) : e2e::programPath("corvella");
    std::string key = argc > 2 ? argv[2] : "\r";
    if (::access(program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "startup_bench: cannot run %s\n", program.c_str());
        return 1;
    }
    const auto measureWindow = std::chrono::milliseconds(3000);
    // The peers start first, so that their own start is over when the measuring begins.
    e2e::TerminalSession idlePeer("/bin/cat");
    const int pollingPeer = startPollingPeer();

    const auto start = Clock::now();
    e2e::TerminalSession session(program);
    if (!session.waitUntil([&] { return screenHasText(session); }, std::chrono::seconds(30))) {
        std::fprintf(stderr, "startup_bench: %s drew nothing within 30 s\n", program.c_str());
        return 1;
    }
    const double firstText = millisecondsSince(start);
    const auto quiet = std::chrono::milliseconds(100);
    session.waitForQuiet(quiet);
    const double pageDone = millisecondsSince(start) - static_cast<double>(quiet.count());
    const std::string resident = statusLine(session.pid(), "VmRSS");

    const double cpuAtPage = runMilliseconds(session.pid());
    const double idleAtPage = runMilliseconds(idlePeer.pid());
    const double pollingAtPage = runMilliseconds(pollingPeer);
    session.pump(measureWindow);
    const double cpuWaiting = runMilliseconds(session.pid()) - cpuAtPage;
    const double idleWaiting = runMilliseconds(idlePeer.pid()) - idleAtPage;
    const double pollingWaiting = runMilliseconds(pollingPeer) - pollingAtPage;
    ::kill(pollingPeer, SIGKILL);
    ::waitpid(pollingPeer, nullptr, 0);

    session.send(key);
    const double cpuAtKey = runMilliseconds(session.pid());
    session.pump(measureWindow);
    const bool stillRunning = session.running();
    const double cpuAfterKey = stillRunning ? runMilliseconds(session.pid()) - cpuAtKey : -1;
    const std::string peak = stillRunning ? statusLine(session.pid(), "VmHWM") : "?";

    std::printf("program:                          %s\n", program.c_str());
    std::printf("first text on the screen:         %.1f ms\n", firstText);
    std::printf("first page drawn (output ends):   %.1f ms\n", pageDone);
    std::printf("resident memory at first page:    %s\n", resident.c_str());
    std::printf("CPU in 3 s on the first screen:   %.2f ms, %.4f %% of a core\n", cpuWaiting,
                shareOfACore(cpuWaiting, measureWindow));
    std::printf("  peer, cat waiting for a key:    %.2f ms, %.4f %% of a core\n", idleWaiting,
                shareOfACore(idleWaiting, measureWindow));
    std::printf("  peer, polling every 1 ms:       %.2f ms, %.4f %% of a core "
                "(%.0fx the first screen)\n",
                pollingWaiting, shareOfACore(pollingWaiting, measureWindow),
                cpuWaiting > 0 ? pollingWaiting / cpuWaiting : 0.0);
    if (stillRunning) {
        std::printf("CPU in 3 s after one key:         %.2f ms\n", cpuAfterKey);
        std::printf("peak resident memory:             %s\n", peak.c_str());
    } else {
        std::printf("CPU in 3 s after one key:         (the program ended)\n");
    }
    session.signal(SIGTERM);
    session.waitForExit();
    return 0;
}
