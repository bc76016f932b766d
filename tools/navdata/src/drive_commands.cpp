// `check` and `info`: whether drive B: holds one whole set, where its data come from and how
// old they are, and the details of an airport.
#include "commands.hpp"

#include "command_support.hpp"
#include "formats/airport_details.h"
#include "formats/navdata_info.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

namespace navdata {

namespace fs = std::filesystem;

namespace {

// Age is measured against today's date in UTC, so the same drive can gain warnings without a
// change to its files.
void printAgeWarnings(const formats::NavdataInfo& info) {
    for (const std::string& warning : formats::ageWarnings(info, formats::todayUtc()))
        std::cout << "WARNING: " << warning << '\n';
}

void printFaults(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults)
        std::cout << "FAULT: " << fault << '\n';
}

// Three decimals keep 25 kHz steps readable: 118.3 becomes "118.300" and 121.725 stays "121.725".
std::string megahertzText(float mhz) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", double(mhz));
    return text;
}

// Prints the details of one airport and returns the exit status: 0 when something was found, 1
// when the file is absent or has no such identifier.
int printAirport(const fs::path& drive, const std::string& ident) {
    const fs::path path = drive / std::string(formats::airportDetailsFileName);
    // With an error code the test does not throw, so a drive that cannot be reached gets the same
    // message as one without the file.
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        std::cerr << "corvella-navdata: drive B: (" << drive.string()
                  << ") holds no AIRPORTS.INF: the airport details come with an update that "
                     "is given the OurAirports files (--ourairports DIR)\n";
        return 1;
    }
    // One identifier can match several entries, and each is printed under its own heading.
    const auto airports = formats::AirportDetailsFile::read(path).find(ident);
    if (airports.empty()) {
        std::cerr << "corvella-navdata: AIRPORTS.INF has no details of " << ident << '\n';
        return 1;
    }
    for (const formats::AirportDetails& a : airports) {
        std::cout << a.publishedIdent << " (" << (a.file == '1' ? "AIRPORT1.DAT" : "AIRPORTX.DAT")
                  << ") " << a.name << '\n';
        std::cout << "  Runways:" << (a.runways.empty() ? " none listed" : "") << '\n';
        for (const formats::RunwayDetails& r : a.runways) {
            // snprintf cuts a line at 159 characters, so a long surface text loses its end and
            // cannot overrun the buffer.
            char line[160];
            // A runway without a high end shows its low end alone; "04L" with "22R" gives
            // "04L/22R".
            const std::string ends = r.highEnd.empty() ? r.lowEnd : r.lowEnd + "/" + r.highEnd;
            // An unknown measure is shown as a question mark, so a known width of 150 without a
            // length reads "? x 150 ft".
            const std::string size =
                (r.lengthFt ? std::to_string(*r.lengthFt) : std::string("?")) + " x " +
                (r.widthFt ? std::to_string(*r.widthFt) : std::string("?")) + " ft";
            // The widths are minimums: a longer value is printed whole and pushes the columns
            // after it to the right.
            std::snprintf(line, sizeof line, "    %-9s %-16s %-12s %s", ends.c_str(), size.c_str(),
                          r.surface.c_str(), r.lighted ? "lighted" : "not lighted");
            std::cout << line << '\n';
        }
        std::cout << "  Frequencies:" << (a.frequencies.empty() ? " none listed" : "") << '\n';
        for (const formats::FrequencyDetails& f : a.frequencies) {
            char line[160];
            std::snprintf(line, sizeof line, "    %-6s %8s  %s", f.type.c_str(),
                          megahertzText(f.mhz).c_str(), f.description.c_str());
            std::cout << line << '\n';
        }
    }
    return 0;
}

} // namespace

// The exit status is 0 only when there are no faults. Age warnings are printed but leave it alone,
// so a script can tell a broken set from one that is merely old.
int runCheck(int argc, char** argv) {
    const Arguments arguments(argc, argv, 2, {"--drive"}, {});
    if (!arguments.words().empty()) throw UsageError("check takes no " + arguments.words()[0]);
    const fs::path drive = driveOf(arguments);
    const std::vector<std::string> faults = faultsOfInstalledSet(drive);
    std::optional<formats::NavdataInfo> info;
    // A description that cannot be read must not end the check, as the faults are still to be
    // printed. `info` then stays empty, and both the summary and the age warnings are skipped.
    try {
        info = formats::readNavdataInfo(drive);
    } catch (const std::runtime_error&) {
        // named among the faults
    }
    std::cout << "Drive B: " << drive.string() << '\n';
    if (info)
        std::cout << "Navigation data: " << formats::dataCycleSummary(*info, formats::todayUtc())
                  << '\n';
    printFaults(faults);
    if (faults.empty()) std::cout << "The files form one whole set, as NAVDATA.TXT describes.\n";
    if (info) printAgeWarnings(*info);
    return faults.empty() ? 0 : 1;
}

// With an identifier it prints that airport's details and is done; without one it prints
// NAVDATA.TXT itself, then the warnings and faults.
int runInfo(int argc, char** argv) {
    const Arguments arguments(argc, argv, 2, {"--drive"}, {});
    if (arguments.words().size() > 1) throw UsageError("info takes one airport identifier");
    const fs::path drive = driveOf(arguments);
    if (!arguments.words().empty()) return printAirport(drive, arguments.words()[0]);
    const fs::path path = drive / std::string(formats::navdataInfoFileName);
    // There is no catch here, unlike in runCheck: a description that exists but cannot be parsed
    // ends the command with the exception.
    const std::optional<formats::NavdataInfo> info = formats::readNavdataInfo(drive);
    if (!info) {
        std::cerr << "corvella-navdata: drive B: (" << drive.string()
                  << ") holds no NAVDATA.TXT: where its data come from and how old they are is "
                     "not known\n";
        return 1;
    }
    // The parsed description serves for the warnings; what is shown is the file's own text, read
    // as bytes.
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Removes the CR of each CR LF, which would otherwise reach the terminal.
    std::erase(text, '\r');
    std::cout << text;
    printAgeWarnings(*info);
    // Faults are shown for information and do not change the status, which stays 0; runCheck is
    // the command that judges the set.
    const std::vector<std::string> faults = faultsOfInstalledSet(drive);
    printFaults(faults);
    return 0;
}

} // namespace navdata
