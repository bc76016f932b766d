/*
 * Cuts items one after another from a view of the bytes, with one position shared by both kinds of
 * item, so they can be mixed freely.
 */
#include "corvella/aircraft/item_reader.h"

#include "pc/numbers.h"

namespace corvella {

std::optional<std::string> ItemReader::item(std::string_view ends) {
    while (pos_ < bytes_.size() &&
           (bytes_[pos_] == ' ' || bytes_[pos_] == '\r' || bytes_[pos_] == '\n'))
        ++pos_;
    if (pos_ >= bytes_.size()) return std::nullopt;
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && ends.find(bytes_[pos_]) == std::string_view::npos)
        ++pos_;
    std::string value(bytes_.substr(start, pos_ - start));
    // Only one comma is consumed, so "A,,B" read as text gives "A", an empty item and "B".
    if (pos_ < bytes_.size() && bytes_[pos_] == ',') ++pos_;
    return value;
}

std::optional<std::string> ItemReader::text() {
    return item(",\r\n");
}

std::optional<float> ItemReader::number() {
    auto value = item(" ,\r\n");
    if (!value) return std::nullopt;
    return pc::parseNumber(*value);
}

} // namespace corvella
