/*
 * Reads a whole file into memory, has readProduct parse it and checks its times against now,
 * giving either the loaded product or one refusal that names the file. The checks run in that
 * order, so a product is called out of date only once it has been read in full.
 */
#include "forecast/product_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace forecast {

namespace {

ProductLoad refused(const std::filesystem::path& file, const std::string& why) {
    return {std::nullopt, file.string() + ": " + why};
}

} // namespace

ProductLoad loadProduct(const std::filesystem::path& file, UtcMinutes now, bool anyTime) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return refused(file, "is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return refused(file, std::string("cannot be read: ") + std::strerror(errno));
    std::string text;
    char chunk[16384];
    // The last chunk usually falls short and fails the stream, yet its gcount bytes still count;
    // the size test stops a huge file within one chunk of the limit.
    while (text.size() <= largestProductFile && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return refused(file, std::string("cannot be read: ") + std::strerror(errno));
    if (text.size() > largestProductFile)
        return refused(file, "larger than " + std::to_string(largestProductFile / 1024) +
                                 " KB: not a winds-aloft (FB) product");

    ProductReading reading = readProduct(text);
    if (!reading.product) return refused(file, reading.refusal);
    ProductTimes times = resolveTimes(*reading.product, now);
    if (!anyTime)
        if (auto stale = notCurrent(times, now)) {
            ProductLoad load = refused(file, *stale);
            // Set in this branch alone, so a caller can tell this refusal from the others.
            load.notCurrent = true;
            return load;
        }
    return {LoadedProduct{std::move(*reading.product), times}, {}};
}

} // namespace forecast
