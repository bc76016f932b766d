/*
 * Cuts fixed-length records into text fields at the offsets of their layout. Both converters check
 * the length first, so that the later cuts stay inside the record, then share positionOf and last
 * add the one field in which the two kinds differ. A failed check gives nothing rather than a
 * partly filled result.
 */
#include "corvella/waypoints/data_records.h"

#include <algorithm>

#include "formats/navigation_files.h"
#include "pc/blanks.h"
#include "pc/numbers.h"

namespace corvella {

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The latitude DDMMd, longitude DDDMMd and variation of a record of that layout.
std::optional<PositionTexts> positionOf(std::string_view record,
                                        const formats::FixedLayout& layout) {
    std::string_view lat = record.substr(layout.latitudeAt(), formats::latitudeWidth);
    std::string_view lon = record.substr(layout.longitudeAt(), formats::longitudeWidth);
    if (!allDigits(lat) || !allDigits(lon)) return std::nullopt;
    PositionTexts texts;
    // The point separates degrees from minutes and is no decimal point: 40385 becomes 40.385,
    // which is 40 degrees 38.5 minutes.
    texts.latText = std::string(lat.substr(0, 2)) + "." + std::string(lat.substr(2));
    texts.lonText = std::string(lon.substr(0, 3)) + "." + std::string(lon.substr(3));
    texts.varText = std::string(record.substr(layout.variationAt(), formats::variationWidth));
    return texts;
}

// The frequency of a navaid, the elevation of an airport.
std::string_view lastField(std::string_view record, const formats::FixedLayout& layout) {
    return record.substr(layout.lastFieldAt(), formats::lastFieldWidth);
}

std::string shortestForm(float value) {
    // The blanks must go before the cut, or they would use up some of the four places. A field of
    // 0013 becomes the number 13 and ends as "e13" in the airport texts.
    return std::string(pc::withoutBlanksAround(pc::plainNumber(value)).substr(0, 4));
}

} // namespace

std::optional<NavaidTexts> navaidTexts(std::string_view record) {
    constexpr formats::FixedLayout layout = formats::navaidLayout;
    if (record.size() < static_cast<std::size_t>(layout.recordLength)) return std::nullopt;
    auto position = positionOf(record, layout);
    if (!position) return std::nullopt;
    return NavaidTexts{std::move(*position), std::string(lastField(record, layout))};
}

std::optional<AirportTexts> airportTexts(std::string_view record) {
    constexpr formats::FixedLayout layout = formats::airportLayout;
    if (record.size() < static_cast<std::size_t>(layout.recordLength)) return std::nullopt;
    auto position = positionOf(record, layout);
    if (!position) return std::nullopt;
    return AirportTexts{std::move(*position),
                        "e" + shortestForm(pc::numericValue(lastField(record, layout)))};
}

} // namespace corvella
