// `import`: the sources into the source table; `build`: the table into the files.
#include "commands.hpp"

#include "build.hpp"
#include "command_support.hpp"
#include "data_set.hpp"
#include "import.hpp"
#include "pc/disk.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace navdata {

namespace {

// Binary mode hands the bytes on unchanged, without line-end translation on any platform.
std::ifstream openInput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return in;
}

// Dereferences the three options unchecked, so runImport has to make sure first that all are
// given. Each file is read in its own block and closed before the next one is opened.
std::vector<Facility> importXPlaneSources(const Arguments& arguments, const MagneticModel& model,
                                          double date) {
    ImportSources sources;
    {
        auto in = openInput(*arguments.value("--nav"));
        sources.navaids = readNavDat(in);
    }
    {
        auto in = openInput(*arguments.value("--apt"));
        sources.airports = readAptDat(in);
    }
    {
        auto in = openInput(*arguments.value("--airports"));
        sources.ourAirports = readOurAirports(in);
    }
    return importFacilities(sources, model, date, std::cerr);
}

} // namespace

// Chooses between two families of sources by the options present and refuses a mix or none of
// them. Both ways end in the same list of facilities, which goes to one writer.
int runImport(int argc, char** argv) {
    const Arguments arguments(
        argc, argv, 2,
        {"--nav", "--apt", "--airports", "--wmm", "--date", "--out", "--nasr", "--ourairports"},
        {});
    if (!arguments.words().empty()) throw UsageError("import takes no " + arguments.words()[0]);
    // One option of the three is enough to choose this family, so that `--nav` alone gets as far
    // as the check that names `--apt` as missing.
    const bool xPlane =
        arguments.value("--nav") || arguments.value("--apt") || arguments.value("--airports");
    const bool current = arguments.value("--nasr") || arguments.value("--ourairports");
    if (xPlane && current)
        throw UsageError("import takes either --nasr and --ourairports or --nav, --apt and "
                         "--airports");
    if (!xPlane && !current)
        throw UsageError("import needs --nasr DIR or --ourairports DIR (or --nav, --apt and "
                         "--airports)");
    if (xPlane)
        for (const char* required : {"--nav", "--apt", "--airports"})
            if (!arguments.value(required))
                throw UsageError(std::string("import needs ") + required);
    // The date used below is the one modelOf leaves in this variable, so its call has to come
    // first.
    double date = 0;
    const MagneticModel model = modelOf(arguments, date);
    std::vector<Facility> facilities;
    if (xPlane) {
        facilities = importXPlaneSources(arguments, model, date);
    } else {
        // Progress and messages go to std::cerr, because std::cout may carry the table itself.
        Progress progress(std::cerr, Progress::onTerminal());
        CurrentSourcePlaces places;
        // Either place may stay unset; the checks above only ensure that at least one is given.
        if (auto nasr = arguments.value("--nasr")) places.nasr = *nasr;
        if (auto our = arguments.value("--ourairports")) places.ourAirports = *our;
        facilities = importSources(places, model, date, std::cerr, progress).imported.facilities;
    }
    if (auto out = arguments.value("--out"))
        writeTableFile(*out, facilities);
    else
        writeTable(std::cout, facilities);
    return 0;
}

// Reads and builds everything in memory before the first write, so a malformed table or a refusal
// leaves the directory as it was.
int runBuild(int argc, char** argv) {
    const Arguments arguments(argc, argv, 2, {"--about"}, {});
    if (arguments.words().size() != 2) throw UsageError("build needs TABLE.CSV and DIRECTORY");
    std::optional<formats::NavdataInfo> description;
    // Parsed ahead of the build, so that an unreadable description stops the command before any
    // file is written.
    if (auto about = arguments.value("--about")) {
        auto in = openInput(*about);
        description = formats::parseNavdataFields(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    auto in = openInput(arguments.words()[0]);
    const auto facilities = readTable(in);
    BuildResult result = buildFiles(facilities);
    // A single refusal holds back the whole set, not just the file it concerns.
    if (!result.refusals.empty()) return reportRefusals(result.refusals, "no file written");
    const std::string directory = arguments.words()[1];
    writeFiles(directory, result.files);
    if (description) {
        // Written last, so that it never describes files that are not yet there.
        description->built = formats::todayUtc();
        // Taken from the same contents that writeFiles got, not read back from the directory.
        description->files = describeFiles(result.files);
        const std::string path = directory + "/" + std::string(formats::navdataInfoFileName);
        if (auto error = pc::replaceFileAtomically(path, formats::navdataInfoText(*description)))
            throw std::runtime_error("cannot write " + path + ": " + error.message());
    }
    return 0;
}

} // namespace navdata
