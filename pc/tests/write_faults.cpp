/*
 * Runs a write once with a recording hook to learn its steps, then twice per step: in this process
 * with that step failing, and in a forked child that exits there. A hook is a plain function
 * pointer, so the hooks keep their state in recordedSteps and stepsLeft, which must be set before
 * the write runs. Only one write at a time can therefore be under test.
 */
#include "pc/tests/write_faults.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace pc::testing {

namespace {

// Must differ from 0, the status of a child whose write ran to its end.
constexpr int endedAtStepStatus = 77;

std::vector<WriteStep>* recordedSteps = nullptr;
std::size_t stepsLeft = 0;

std::error_code recordStep(WriteStep step) {
    recordedSteps->push_back(step);
    return {};
}

std::error_code failChosenStep(WriteStep) {
    // The countdown picks one step: starting at 2, the calls see 2, 1, 0 and the third fails. The
    // unsigned counter then wraps to its largest value, so the steps after it go ahead.
    return stepsLeft-- == 0 ? injectedError() : std::error_code();
}

std::error_code endAtChosenStep(WriteStep) {
    // _exit runs no destructors and flushes no buffered output, much as a sudden end of the
    // process would.
    if (stepsLeft-- == 0) ::_exit(endedAtStepStatus);
    return {};
}

// Takes the hook out again even when the write throws, so no later write meets it.
struct HookInstalled {
    explicit HookInstalled(WriteStepHook hook) { setWriteStepHook(hook); }
    ~HookInstalled() { setWriteStepHook(nullptr); }
};

} // namespace

const char* writeStepName(WriteStep step) {
    switch (step) {
    case WriteStep::create:
        return "create";
    case WriteStep::write:
        return "write";
    case WriteStep::flush:
        return "flush";
    case WriteStep::rename:
        return "rename";
    case WriteStep::folderFlush:
        return "folder flush";
    }
    return "?";
}

std::string InjectedFault::description() const {
    return std::string(processEnded ? "ended at " : "failed at ") + "step " +
           std::to_string(stepIndex + 1) + " (" + writeStepName(step) + ")";
}

std::error_code injectedError() {
    return std::make_error_code(std::errc::no_space_on_device);
}

std::vector<WriteStep> stepsOf(const std::function<std::error_code()>& write) {
    std::vector<WriteStep> steps;
    recordedSteps = &steps;
    {
        HookInstalled hook(recordStep);
        write();
    }
    recordedSteps = nullptr;
    return steps;
}

std::size_t atEveryWriteStep(const std::function<void()>& prepare,
                             const std::function<std::error_code()>& write,
                             const std::function<void(const InjectedFault&)>& check) {
    prepare();
    const std::vector<WriteStep> steps = stepsOf(write);
    for (std::size_t index = 0; index < steps.size(); ++index) {
        InjectedFault fault{index, steps[index], false, {}};
        prepare();
        stepsLeft = index;
        {
            HookInstalled hook(failChosenStep);
            fault.reported = write();
        }
        check(fault);

        fault.processEnded = true;
        fault.reported = {};
        // Sets the files up afresh, since the run with the failing step may have changed them.
        prepare();
        pid_t child = ::fork();
        if (child == 0) {
            stepsLeft = index;
            setWriteStepHook(endAtChosenStep);
            write();
            ::_exit(0);
        }
        // 0 is not the expected status, so a waitpid that fails counts as a failure too.
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == endedAtStepStatus)
            check(fault);
        else
            ADD_FAILURE() << fault.description() << ": the write in the child never got there";
    }
    return steps.size();
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace pc::testing
