#include "corvella/waypoints/data_records.h"

#include <algorithm>

#include "pc/numbers.h"

namespace corvella {

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Latitude DDMMd and longitude DDDMMd starting at the given offset, then 3 variation bytes.
std::optional<PositionTexts> positionAt(std::string_view record, std::size_t at) {
    std::string_view lat = record.substr(at, 5);
    std::string_view lon = record.substr(at + 5, 6);
    if (!allDigits(lat) || !allDigits(lon)) return std::nullopt;
    PositionTexts texts;
    texts.latText = std::string(lat.substr(0, 2)) + "." + std::string(lat.substr(2));
    texts.lonText = std::string(lon.substr(0, 3)) + "." + std::string(lon.substr(3));
    texts.varText = std::string(record.substr(at + 11, 3));
    return texts;
}

std::string shortestForm(float value) {
    std::string text = pc::plainNumber(value);
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text.substr(0, 4);
}

} // namespace

std::optional<NavaidTexts> navaidTexts(std::string_view record) {
    if (record.size() < 21) return std::nullopt;
    auto position = positionAt(record, 3);
    if (!position) return std::nullopt;
    return NavaidTexts{std::move(*position), std::string(record.substr(17, 4))};
}

std::optional<AirportTexts> airportTexts(std::string_view record) {
    if (record.size() < 22) return std::nullopt;
    auto position = positionAt(record, 4);
    if (!position) return std::nullopt;
    return AirportTexts{std::move(*position),
                        "e" + shortestForm(pc::numericValue(record.substr(18, 4)))};
}

} // namespace corvella
