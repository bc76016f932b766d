// The entry functions of the fuzz targets: each takes any bytes as the content of one file (or
// as what a terminal sends) and runs the reader over them. A reader must return on every input;
// a broken promise of the reader (a line longer than it keeps, a record it should not have
// read) stops the process, as a crash does.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

int airplaneFile(const std::uint8_t* data, std::size_t size);
int navigationFile(const std::uint8_t* data, std::size_t size);
int userDataFile(const std::uint8_t* data, std::size_t size);
int wpteditYourdata(const std::uint8_t* data, std::size_t size);
int document(const std::uint8_t* data, std::size_t size);
int helpViewer(const std::uint8_t* data, std::size_t size);
int keyDecoder(const std::uint8_t* data, std::size_t size);
int navDat(const std::uint8_t* data, std::size_t size);
int aptDat(const std::uint8_t* data, std::size_t size);
int ourAirports(const std::uint8_t* data, std::size_t size);
int sourceTable(const std::uint8_t* data, std::size_t size);
int printOut(const std::uint8_t* data, std::size_t size);
int nameSearch(const std::uint8_t* data, std::size_t size);
int userFileAppend(const std::uint8_t* data, std::size_t size);
int routeFile(const std::uint8_t* data, std::size_t size);
int nasrNavaids(const std::uint8_t* data, std::size_t size);
int airportDetails(const std::uint8_t* data, std::size_t size);
int navdataInfo(const std::uint8_t* data, std::size_t size);
int fbProduct(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name; // also the name of its corpus folder
    Entry entry;
};

inline constexpr Target targets[] = {
    {"airplane_file", airplaneFile},
    {"navigation_file", navigationFile},
    {"user_data_file", userDataFile},
    {"wptedit_yourdata", wpteditYourdata},
    {"document", document},
    {"help_viewer", helpViewer},
    {"key_decoder", keyDecoder},
    {"nav_dat", navDat},
    {"apt_dat", aptDat},
    {"ourairports", ourAirports},
    {"source_table", sourceTable},
    {"print_out", printOut},
    {"name_search", nameSearch},
    {"user_file_append", userFileAppend},
    {"route_file", routeFile},
    {"nasr_navaids", nasrNavaids},
    {"airport_details", airportDetails},
    {"navdata_info", navdataInfo},
    {"fb_product", fbProduct},
};

} // namespace fuzz
