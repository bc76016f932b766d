// The steps of every file write of the suite, each announced before it is taken, so that a
// test can make any one of them fail or end the process there. The programs never set a hook.
#pragma once

#include <system_error>

namespace pc {

enum class WriteStep { create, write, flush, rename, folderFlush };

// Returns the failure the step is to report, or no error to take it.
using WriteStepHook = std::error_code (*)(WriteStep step);

void setWriteStepHook(WriteStepHook hook);
std::error_code beforeWriteStep(WriteStep step);

} // namespace pc
