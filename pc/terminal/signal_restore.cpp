#include "pc/terminal/signal_restore.h"

#include <array>
#include <csignal>
#include <unistd.h>

namespace pc::terminal {

namespace {

// SIGABRT: std::terminate and failed assertions end the program through abort(). SIGSEGV,
// SIGBUS, SIGFPE and SIGILL: a fault of the program itself.
constexpr std::array<int, 9> handledSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT,
                                               SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// The handler runs on a stack of its own, so that a fault from an exhausted stack still
// restores the terminal.
alignas(16) char handlerStack[64 * 1024];

SignalRestore prepared;
volatile std::sig_atomic_t cursorRow = 1;
std::array<struct sigaction, handledSignals.size()> previousActions{};
bool installed = false;

void writeAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written <= 0) return; // a hung-up terminal takes nothing more
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

extern "C" void restoreAndEnd(int signalNumber) {
    writeAll(prepared.terminalFd, prepared.reset);
    int row = cursorRow;
    if (row >= 1 && static_cast<std::size_t>(row) <= prepared.lineBelowRow.size())
        writeAll(prepared.terminalFd, prepared.lineBelowRow[static_cast<std::size_t>(row - 1)]);
    ::tcsetattr(prepared.terminalFd, TCSADRAIN, &prepared.modes);
    // End the process as the signal would have without this handler.
    ::signal(signalNumber, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signalNumber);
    ::_exit(128 + signalNumber);
}

} // namespace

void installSignalRestore(SignalRestore restore) {
    removeSignalRestore();
    prepared = std::move(restore);
    stack_t alternate{};
    alternate.ss_sp = handlerStack;
    alternate.ss_size = sizeof handlerStack;
    ::sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = restoreAndEnd;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : handledSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        sigaction(handledSignals[i], &action, &previousActions[i]);
    installed = true;
}

void noteCursorRow(int row) {
    cursorRow = row;
}

void removeSignalRestore() {
    if (!installed) return;
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        sigaction(handledSignals[i], &previousActions[i], nullptr);
    installed = false;
}

} // namespace pc::terminal
