// What several commands of corvella-navdata share: where drive B: and the magnetic model are,
// and reading the set of files installed in a drive.
#pragma once

#include "arguments.hpp"
#include "change_report.hpp"
#include "wmm.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace navdata {

inline constexpr double defaultVariationDate = 2027.0;

// --drive, else the share/corvella of the installation the tool belongs to; throws
// std::runtime_error when it is no folder.
std::filesystem::path driveOf(const Arguments& arguments);

// --wmm (else WMM2025.COF of the tool's own share/corvella) and --date (else 2027.0), which
// must lie within the model's five years.
MagneticModel modelOf(const Arguments& arguments, double& date);

// The files of the drive that a change report compares (those that are there).
FileSet installedFiles(const std::filesystem::path& drive);

// Each refusal of a build on standard error, then their count and `outcome` ("no file
// written"); returns the exit status 1.
int reportRefusals(const std::vector<std::string>& refusals, const std::string& outcome);

// The faults of the set installed in a drive: an update running now or unfinished, no
// NAVDATA.TXT, a file that is not the one NAVDATA.TXT describes. Empty when the set is whole.
std::vector<std::string> faultsOfInstalledSet(const std::filesystem::path& drive);

} // namespace navdata
