/*
 * Builds the version text and prints it when the command line asks for nothing else. A caller goes
 * on with its normal work when no status comes back, and otherwise exits with that status.
 */
#include "version/version_option.h"

#include "pc/install_place.h"

#include <cstdio>
#include <stdexcept>

namespace suite {

std::string versionText(std::string_view program, const std::filesystem::path& driveB,
                        formats::Date today) {
    std::string text = std::string(program) + " " + CORVELLA_VERSION + "\n";
    std::string data;
    try {
        if (auto info = formats::readNavdataInfo(driveB))
            data = formats::dataCycleSummary(*info, today);
        else
            data = "drive B: (" + driveB.string() + ") holds no NAVDATA.TXT";
    } catch (const std::runtime_error& e) {
        // Unreadable navigation data must not hide the version, so the error's message takes the
        // summary's place.
        data = e.what();
    }
    return text + "Navigation data: " + data + "\n";
}

std::optional<int> answerVersionOption(int argc, char** argv, std::string_view program) {
    // The count is tested first, so argv[1] is read only when it exists.
    if (argc != 2 || std::string_view(argv[1]) != "--version") return std::nullopt;
    const std::string text = versionText(program, pc::suppliedDataFolder(), formats::todayUtc());
    std::fputs(text.c_str(), stdout);
    return 0;
}

} // namespace suite
