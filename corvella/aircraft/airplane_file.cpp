/*
 * Turns an AirplaneProfile into the text of an airplane file and back, and keeps the start-up file
 * name in DEFAULT.DAT. Writing builds the whole text first and hands it to one replaceFile call;
 * reading loads the whole file and takes its items in the same order. Readers report trouble
 * through an outcome or an empty optional, writers through an error code.
 */
#include "corvella/aircraft/airplane_file.h"

#include "corvella/aircraft/item_reader.h"
#include "pc/numbers.h"

namespace corvella {

namespace {

// The writer and the parser both walk this array, so a new order would load the figures of
// existing files into the wrong fields.
constexpr Figure fileOrder[] = {Figure::tasClimb,      Figure::tasCruise,  Figure::rateOfClimb,
                                Figure::rateOfDescent, Figure::blockFuel,  Figure::fuelTaxi,
                                Figure::burnClimb,     Figure::burnCruise, Figure::burnDescent};

} // namespace

// Text after the first dot is replaced, so CESSNA.TXT gives CESSNA.APL. Only a name without a dot
// is cut to eight characters: COMANCHE2 gives COMANCHE.APL. Empty input gives ".APL".
std::string normaliseAirplaneFileName(std::string_view typed) {
    auto dot = typed.find('.');
    if (dot != std::string_view::npos) return std::string(typed.substr(0, dot + 1)) + "APL";
    return std::string(typed.substr(0, 8)) + ".APL";
}

bool sameAirplaneFile(std::string_view a, std::string_view b) {
    auto first = pc::dosName(a);
    auto second = pc::dosName(b);
    if (!first || !second || first->size() != second->size()) return false;
    // The disk folds only the letters a to z.
    auto fold = [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; };
    for (std::size_t i = 0; i < first->size(); ++i)
        if (fold((*first)[i]) != fold((*second)[i])) return false;
    return true;
}

std::string airplaneFileBytes(const AirplaneProfile& profile, std::string_view fileName) {
    std::string bytes(fileName);
    bytes += '\r';
    for (Figure figure : fileOrder)
        bytes += pc::plainNumber(figureOf(profile.figures, figure));
    bytes += '\r';
    for (std::size_t i = 0; i < profile.toggles.size(); ++i) {
        bytes += profile.toggles[i];
        bytes += i + 1 < profile.toggles.size() ? "\r" : "\r\n";
    }
    return bytes;
}

AirplaneFileResult parseAirplaneFile(std::string_view bytes) {
    AirplaneFileResult result;
    // Stays damaged until the last toggle is read, so an early return reports it along with a
    // partly filled profile.
    result.outcome = ReadOutcome::damaged;
    ItemReader reader(bytes);
    auto name = reader.text();
    if (!name) return result;
    result.profile.name = *name;
    for (Figure figure : fileOrder) {
        auto value = reader.number();
        if (!value) return result;
        figureOf(result.profile.figures, figure) = *value;
    }
    for (auto& toggle : result.profile.toggles) {
        auto text = reader.text();
        if (!text) return result;
        toggle = *text;
    }
    result.outcome = ReadOutcome::read;
    return result;
}

AirplaneFileResult readAirplaneFile(const pc::Disk& disk, std::string_view fileName) {
    if (!disk.fileExists(fileName)) return {};
    auto bytes = disk.readFile(fileName);
    if (!bytes) return {ReadOutcome::damaged, {}};
    return parseAirplaneFile(*bytes);
}

// The file name also becomes the first item of the file; profile.name is not written.
std::error_code writeAirplaneFile(const pc::Disk& disk, const AirplaneProfile& profile,
                                  std::string_view fileName) {
    return disk.replaceFile(fileName, airplaneFileBytes(profile, fileName));
}

// An unreadable file gives nothing, just like a missing one, while a file without an item gives an
// empty string.
std::optional<std::string> readStartupFile(const pc::Disk& disk) {
    if (!disk.fileExists("DEFAULT.DAT")) return std::nullopt;
    auto bytes = disk.readFile("DEFAULT.DAT");
    if (!bytes) return std::nullopt;
    ItemReader reader(*bytes);
    return reader.text().value_or(std::string());
}

std::error_code writeStartupFile(const pc::Disk& disk, std::string_view fileName) {
    return disk.replaceFile("DEFAULT.DAT", std::string(fileName) + "\r\n");
}

} // namespace corvella
