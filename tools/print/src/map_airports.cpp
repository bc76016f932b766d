/*
 * Loads the whole file into memory and walks it in steps of one fixed record length, turning each
 * record with a readable position into an ident and decimal degrees.
 */
#include "map_airports.h"

#include "corvella/model/position_degrees.h"
#include "corvella/waypoints/data_records.h"
#include "corvella/waypoints/navigation_file.h"
#include "formats/navigation_files.h"

#include <fstream>
#include <sstream>

namespace print {

std::optional<std::vector<MapAirport>> readMapAirports(const pc::Disk& disk) {
    std::optional<std::filesystem::path> path = disk.findHereThenB("AIRPORT1.DAT");
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (!file) return std::nullopt;
    const std::string content = bytes.str();
    const auto length = static_cast<std::size_t>(formats::airportLayout.recordLength);
    std::vector<MapAirport> airports;
    // Record numbers count from 1, so a first data record of 3 would begin at 2 * length. A last
    // record that is cut short fails the length test and is left out.
    for (std::size_t offset = (formats::firstDataRecord - 1) * length;
         offset + length <= content.size(); offset += length) {
        std::string_view record(content.data() + offset, length);
        std::optional<corvella::AirportTexts> texts = corvella::airportTexts(record);
        if (!texts) continue;
        std::string ident(
            record.substr(0, static_cast<std::size_t>(formats::airportLayout.identWidth)));
        // For an ident of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the
        // whole text is erased.
        ident.erase(ident.find_last_not_of(' ') + 1);
        airports.push_back({ident,
                            {corvella::toDecimalDegrees(texts->position.latText),
                             corvella::toDecimalDegrees(texts->position.lonText)}});
    }
    return airports;
}

} // namespace print
