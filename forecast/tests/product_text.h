// The product texts of the tests: the captured product, and that product changed line by line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "pc/tests/temp_folder.h"

namespace forecast::testing {

// The start of the low-level US product of 2026-09-21 as captured: three stations.
inline std::string capturedProduct() {
    return pc::testing::readBytes(std::filesystem::path(FORECAST_FIXTURES) / "fd1us1-captured.txt");
}

// The text with its line `number` (from 1) replaced by `line`.
inline std::string withLine(std::string text, int number, std::string_view line) {
    std::size_t start = 0;
    for (int i = 1; i < number; ++i)
        start = text.find('\n', start) + 1;
    std::size_t end = text.find('\n', start);
    return text.replace(start, end == std::string::npos ? std::string::npos : end - start, line);
}

} // namespace forecast::testing
