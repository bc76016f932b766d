// Airplane files (NAME.APL) and the start-up file DEFAULT.DAT, both in the current directory.
//
// An airplane file is the name, CR; the nine figures as plain number text one after the other,
// CR; the six toggles separated by CR, then CR LF. It is read with a tolerant item reader, so
// files with CR LF line ends, single blanks, commas or line feeds between figures read alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "corvella/model/airplane_profile.h"
#include "pc/disk.h"

namespace corvella {

std::string normaliseAirplaneFileName(std::string_view typed);

// True when both names are names the disk takes and it finds the same file under them:
// compared without regard to case after the 8.3 cut, so "cessna.APL" is CESSNA.APL.
bool sameAirplaneFile(std::string_view a, std::string_view b);

enum class ReadOutcome { read, notFound, damaged };

struct AirplaneFileResult {
    ReadOutcome outcome = ReadOutcome::notFound;
    AirplaneProfile profile;
};

// The bytes of an airplane file and the profile they hold (damaged when an item is missing
// or a figure is not a number).
std::string airplaneFileBytes(const AirplaneProfile& profile, std::string_view fileName);
AirplaneFileResult parseAirplaneFile(std::string_view bytes);

AirplaneFileResult readAirplaneFile(const pc::Disk& disk, std::string_view fileName);
std::error_code writeAirplaneFile(const pc::Disk& disk, const AirplaneProfile& profile,
                                  std::string_view fileName);

// The first item of DEFAULT.DAT, or nothing when the file is missing.
std::optional<std::string> readStartupFile(const pc::Disk& disk);
std::error_code writeStartupFile(const pc::Disk& disk, std::string_view fileName);

} // namespace corvella
