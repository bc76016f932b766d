// corvella-navdata: builds the supplied navigation data of the suite.
#include "build.hpp"
#include "fields.hpp"
#include "import.hpp"

#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

constexpr const char* usage =
    "usage: corvella-navdata import --nav NAV.DAT --apt APT.DAT --airports AIRPORTS.CSV|JSON\n"
    "                               --wmm WMM.COF [--date YEAR] [--out TABLE.CSV]\n"
    "       corvella-navdata build TABLE.CSV DIRECTORY\n";

constexpr double defaultVariationDate = 2027.0;

std::ifstream openInput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return in;
}

int runImport(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; i += 2) {
        const std::string key = argv[i];
        if (i + 1 >= argc || key.rfind("--", 0) != 0) {
            std::cerr << usage;
            return 2;
        }
        options[key] = argv[i + 1];
    }
    for (const char* required : {"--nav", "--apt", "--airports", "--wmm"})
        if (!options.count(required)) {
            std::cerr << "corvella-navdata: import needs " << required << "\n" << usage;
            return 2;
        }
    double date = defaultVariationDate;
    if (options.count("--date")) date = navdata::parseDecimal(options["--date"], "--date");
    const navdata::MagneticModel model = navdata::MagneticModel::readFile(options["--wmm"]);
    if (date < model.epoch() || date > model.epoch() + 5)
        throw std::runtime_error("--date " + options["--date"] +
                                 " lies outside the five years of the magnetic model");
    navdata::ImportSources sources;
    {
        auto in = openInput(options["--nav"]);
        sources.navaids = navdata::readNavDat(in);
    }
    {
        auto in = openInput(options["--apt"]);
        sources.airports = navdata::readAptDat(in);
    }
    {
        auto in = openInput(options["--airports"]);
        sources.ourAirports = navdata::readOurAirports(in);
    }
    const auto facilities = navdata::importFacilities(sources, model, date, std::cerr);
    if (options.count("--out")) {
        navdata::writeTableFile(options["--out"], facilities);
    } else {
        navdata::writeTable(std::cout, facilities);
    }
    return 0;
}

int runBuild(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << usage;
        return 2;
    }
    auto in = openInput(argv[2]);
    const auto facilities = navdata::readTable(in);
    const navdata::BuildResult result = navdata::buildFiles(facilities);
    if (!result.refusals.empty()) {
        for (const std::string& r : result.refusals)
            std::cerr << "corvella-navdata: " << r << '\n';
        std::cerr << "corvella-navdata: " << result.refusals.size()
                  << " refusal(s); no file written\n";
        return 1;
    }
    navdata::writeFiles(argv[3], result.files);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "import") return runImport(argc, argv);
        if (command == "build") return runBuild(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "corvella-navdata: " << e.what() << '\n';
        return 1;
    }
    std::cerr << usage;
    return 2;
}
