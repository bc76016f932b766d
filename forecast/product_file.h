// An FB product saved as a file, read and checked as a whole before anything uses it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "forecast/fb_product.h"
#include "forecast/product_times.h"

namespace forecast {

// Far more than a product of every region holds; a larger file is no product.
inline constexpr std::size_t largestProductFile = 1 << 20;

struct LoadedProduct {
    Product product;
    ProductTimes times;
};

struct ProductLoad {
    std::optional<LoadedProduct> loaded;
    std::string refusal;     // one line naming the file and what is wrong, when nothing was loaded
    bool notCurrent = false; // refused only because its validity is too far from now
};

// Reads the file and the product in it. Refused, with a message naming the file: a file that
// cannot be read (or is larger than largestProductFile), a text that is not an FB product, and
// unless anyTime is set a product that is not current at `now`.
ProductLoad loadProduct(const std::filesystem::path& file, UtcMinutes now, bool anyTime);

} // namespace forecast
