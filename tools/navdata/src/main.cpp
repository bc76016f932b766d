// corvella-navdata: builds the navigation data of the suite and installs current data into
// drive B:.
#include "arguments.hpp"
#include "commands.hpp"
#include "version/version_option.h"

#include <iostream>
#include <map>
#include <string>

namespace {

// Printed for an unknown command and after a UsageError; a command added to the map in main needs
// its line here too.
constexpr const char* usage =
    "usage: corvella-navdata update [--nasr DIR|ZIP] [--ourairports DIR] [--drive DIR]\n"
    "                               [--dry-run] [--changes all] [--wmm WMM.COF] [--date YEAR]\n"
    "       corvella-navdata check [--drive DIR]\n"
    "       corvella-navdata info [IDENT] [--drive DIR]\n"
    "       corvella-navdata import --nasr DIR|ZIP | --ourairports DIR\n"
    "                               [--wmm WMM.COF] [--date YEAR] [--out TABLE.CSV]\n"
    "       corvella-navdata import --nav NAV.DAT --apt APT.DAT --airports AIRPORTS.CSV|JSON\n"
    "                               [--wmm WMM.COF] [--date YEAR] [--out TABLE.CSV]\n"
    "       corvella-navdata build TABLE.CSV DIRECTORY [--about SOURCES.TXT]\n"
    "       corvella-navdata --version\n";

} // namespace

// The exit status is 2 for a wrong call, 1 for a failure while a command runs, and otherwise what
// the command returns.
int main(int argc, char** argv) {
    // Answered before the lookup, because the map has no entry for --version.
    if (auto status = suite::answerVersionOption(argc, argv, "corvella-navdata")) return *status;
    static const std::map<std::string, int (*)(int, char**)> commands{
        {"import", navdata::runImport},
        {"build", navdata::runBuild},
        {"update", navdata::runUpdate},
        {"check", navdata::runCheck},
        {"info", navdata::runInfo}};
    // Without an argument an empty name is looked up, which the map does not hold, so a bare call
    // prints the usage.
    auto command = commands.find(argc > 1 ? argv[1] : "");
    if (command == commands.end()) {
        std::cerr << usage;
        return 2;
    }
    try {
        // The arguments are passed on unshifted, with the command's own name still in argv[1].
        // Handlers are tried in order, so the one for UsageError stays above the general one.
        return command->second(argc, argv);
    } catch (const navdata::UsageError& e) {
        std::cerr << "corvella-navdata: " << e.what() << '\n' << usage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "corvella-navdata: " << e.what() << '\n';
        return 1;
    }
}
