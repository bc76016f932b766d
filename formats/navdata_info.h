// NAVDATA.TXT: the description of the navigation data on drive B:, written last by every
// install of a set of data files. Text lines ending in CR LF:
//
//   Corvella navigation data, layout 1
//   Source: FAA NASR 28-day subscription, CSV edition         (one line per source)
//   NASR effective: 2026-08-06                                  (when NASR is a source)
//   OurAirports downloaded: 2026-08-10                          (when OurAirports is a source)
//   Data cycle: 2013.10                                         (a source dated by cycle only)
//   Supplied: TEXT                                              (the data supplied with the suite)
//   Built: 2026-08-12
//   Magnetic model: WMM2025 for 2027.0
//   File: NAVAIDS.DAT, 1534 navaids, 32970 bytes, CRC-32 0a1b2c3d    (one line per file)
//
// A line that starts with two blanks is a note for the reader of the file; programs skip it,
// and skip fields of names they do not know.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr std::string_view navdataInfoFileName = "NAVDATA.TXT";
inline constexpr std::string_view navdataInfoFirstLine = "Corvella navigation data, layout 1";

// A NASR cycle is in force for 28 days from its effective date.
inline constexpr int nasrCycleDays = 28;

using Date = std::chrono::year_month_day;

struct NavdataFile {
    std::string name;    // NAVAIDS.DAT
    long long count = 0; // records, lines or airports
    std::string unit;    // navaids, airports, lines
    std::uintmax_t bytes = 0;
    std::uint32_t crc32 = 0;
};

struct NavdataInfo {
    std::vector<std::string> sources;
    std::optional<Date> nasrEffective;
    std::optional<Date> ourAirportsDownloaded;
    std::string dataCycle; // YYYY.NN, for sources that give a cycle and no date
    std::string supplied;  // not empty for the data supplied with the suite
    Date built{};
    std::string magneticModel;
    std::vector<NavdataFile> files;
    std::vector<std::string> notes; // written after the fields, each as a note line
};

// The file's text. The notes of the data supplied with the suite are those of `info`.
std::string navdataInfoText(const NavdataInfo& info);

// Throws std::runtime_error naming the line and what is wrong with it.
NavdataInfo parseNavdataInfo(std::string_view text);

// The fields and notes of such lines without the first line and with none required: the
// description of a set's sources before it is built.
NavdataInfo parseNavdataFields(std::string_view text);

// NAVDATA.TXT of a folder: nothing when there is no such file; throws std::runtime_error (the
// file's path, then the parse error) when it cannot be read or parsed.
std::optional<NavdataInfo> readNavdataInfo(const std::filesystem::path& folder);

// YYYY-MM-DD; nothing for another text or an invalid date.
std::optional<Date> parseIsoDate(std::string_view text);
std::string isoDate(Date date);

// Today's date in UTC.
Date todayUtc();

struct DataAge {
    std::optional<Date> nasrExpires; // the day after the cycle's last day
    bool nasrExpired = false;
    bool nasrNotYetEffective = false;
    std::optional<Date> oldest; // the oldest date of the sources (a cycle counts from 1 January)
    bool olderThanAYear = false;
};

DataAge dataAge(const NavdataInfo& info, Date today);

// Sentences for a pilot: the NASR cycle expired or not yet in force, data older than a year,
// the data supplied with the suite. Empty when the data are current.
std::vector<std::string> ageWarnings(const NavdataInfo& info, Date today);

// One line: where the data come from and how old they are ("NASR cycle effective 2026-08-06,
// OurAirports of 2026-08-10, built 2026-08-12"), with what makes them unfit when they are.
std::string dataCycleSummary(const NavdataInfo& info, Date today);

} // namespace formats
