// Fault injection for file writes: every step of a write (create, write, flush, rename, folder
// flush) made to fail in turn, and the process ended at each step in turn.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "pc/write_steps.h"

namespace pc::testing {

const char* writeStepName(WriteStep step);

// The steps one write takes, in order.
std::vector<WriteStep> stepsOf(const std::function<std::error_code()>& write);

struct InjectedFault {
    std::size_t stepIndex = 0; // the step, counted from 0 among all steps of the write
    WriteStep step = WriteStep::create;
    bool processEnded = false; // ended at the step, else the step failed
    std::error_code reported;  // what the write returned (nothing when the process ended)
    std::string description() const;
};

// The error a failing step reports: a full disk.
std::error_code injectedError();

// For every step of the write: prepare() sets the files up, the write runs with that step
// failing, and check() looks at what is left; then the same with the write run in a child
// process that ends at that step. Returns the number of steps.
std::size_t atEveryWriteStep(const std::function<void()>& prepare,
                             const std::function<std::error_code()>& write,
                             const std::function<void(const InjectedFault&)>& check);

// The names in a folder, sorted; the content of a file, or nothing when there is none.
std::vector<std::string> namesIn(const std::filesystem::path& folder);
std::optional<std::string> contentOf(const std::filesystem::path& path);

} // namespace pc::testing
