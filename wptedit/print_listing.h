// The printed listing of YOURDATA.DAT.
#pragma once

#include <cstddef>
#include <string>

namespace wptedit {

// The pages the listing takes, as the alignment screen tells it: count / 66 + 1, rounded.
int pageEstimate(std::size_t entryCount);

} // namespace wptedit
