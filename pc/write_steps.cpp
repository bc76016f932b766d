/*
 * Keeps one hook for the whole process and asks it before a step; without one, steps go ahead.
 */
#include "pc/write_steps.h"

namespace pc {

namespace {

WriteStepHook installedHook = nullptr;

} // namespace

void setWriteStepHook(WriteStepHook hook) {
    installedHook = hook;
}

std::error_code beforeWriteStep(WriteStep step) {
    return installedHook ? installedHook(step) : std::error_code();
}

} // namespace pc
