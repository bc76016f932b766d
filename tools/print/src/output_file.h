// Where the finished output goes: standard output ("-"), or a file. A regular file (or one not
// there yet) is replaced only once the new content is written in full and flushed, so that a
// failure leaves the former file as it was; a device or a pipe named there is written to.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace print {

std::error_code writeOutput(const std::string& output, std::string_view bytes);

} // namespace print
