// The planner's end-to-end set-up: a test folder with the demo airplane and defaults and small
// navigation files of one record each, the planner started in it, and the steps every plan
// takes from the title panel to a typed route.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/terminal_session.h"

namespace e2e {

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file of the source tree, by its path from the top.
inline std::string sourceFile(const std::string& relative) {
    return readFile(std::string(CORVELLA_SOURCE_DIR) + "/" + relative);
}

// The demo's SAMPLE.APL and DEFAULT.DAT, which the planner needs to start.
inline void copyDemoFiles(const std::filesystem::path& folder) {
    for (const char* name : {"SAMPLE.APL", "DEFAULT.DAT"})
        writeFile(folder / name, sourceFile(std::string("corvella/demo/") + name));
}

// A fixed-length navigation file of one record in the bucket of its first character (digits
// 1-10, letters 11-36): a directory of 36 records, the count of that bucket in its first
// countWidth bytes.
inline std::string fixedFileOfOne(int recordLength, int countWidth, const std::string& record) {
    const char first = record.at(0);
    const int bucket = first >= '0' && first <= '9' ? first - '0' + 1 : first - 'A' + 11;
    std::string file;
    for (int k = 1; k <= 36; ++k) {
        std::string directory = k == bucket ? std::string(countWidth - 1, ' ') + "1" : "";
        directory.resize(recordLength, ' ');
        file += directory;
    }
    return file + record;
}

// NAVAIDS.DAT holding the one navaid record given.
inline void writeNavaidFile(const std::filesystem::path& folder, const std::string& record) {
    writeFile(folder / "NAVAIDS.DAT", fixedFileOfOne(21, 3, record));
}

// AIRPORT1.DAT holding the one airport record given.
inline void writeAirportFile(const std::filesystem::path& folder, const std::string& record) {
    writeFile(folder / "AIRPORT1.DAT", fixedFileOfOne(22, 4, record));
}

// The planner started in the folder.
inline TerminalSession startPlanner(const std::filesystem::path& folder) {
    SessionOptions options;
    options.workingDirectory = folder;
    return TerminalSession(programPath("corvella"), options);
}

// From the title panel past its key to PRIMARY DEFAULTS.
inline testing::AssertionResult passTitlePanel(TerminalSession& session) {
    if (!session.waitForText("CORVELLA vers 4.1", 3) ||
        !session.waitForText("...any key to continue", 19))
        return testing::AssertionFailure() << "no title panel:\n" << session.output();
    session.send(" ");
    if (!session.waitForText("*** PRIMARY  DEFAULTS ***", 2))
        return testing::AssertionFailure() << "no PRIMARY DEFAULTS:\n" << session.output();
    return testing::AssertionSuccess();
}

// From PRIMARY DEFAULTS to WAYPOINT ENTRY, the cruise altitude typed ("" takes the default),
// and the route's waypoints typed, each ended by <RET>, and a last <RET> to plan.
inline testing::AssertionResult typeRoute(TerminalSession& session, std::string_view altitude,
                                          const std::vector<std::string>& waypoints) {
    session.send("\r");
    if (!session.waitForText("*** WAYPOINT ENTRY ***", 1))
        return testing::AssertionFailure() << "no WAYPOINT ENTRY:\n" << session.output();
    session.send(std::string(altitude) + "\r");
    const std::string shown = altitude.empty() ? "Cruise Altitude--> 5000 <--default"
                                               : "Cruise Altitude--> " + std::string(altitude);
    if (!session.waitForText(shown, 9))
        return testing::AssertionFailure() << "no \"" << shown << "\":\n" << session.output();
    std::string keys;
    for (const std::string& waypoint : waypoints)
        keys += waypoint + "\r";
    session.send(keys + "\r");
    return testing::AssertionSuccess();
}

// From PRIMARY DEFAULTS: <Q>uit, <Y>es, and the planner ends by itself with status 0.
inline testing::AssertionResult quitPlanner(TerminalSession& session) {
    session.send("Q");
    if (!session.waitForText("QUIT PROGRAM? (Y/N)", 12))
        return testing::AssertionFailure() << "no QUIT PROGRAM? (Y/N):\n" << session.output();
    session.send("Y");
    auto status = session.waitForExit();
    if (!status.has_value()) return testing::AssertionFailure() << "the planner did not end";
    if (!status->exited) return testing::AssertionFailure() << "ended by signal " << status->signal;
    if (status->code != 0) return testing::AssertionFailure() << "ended with " << status->code;
    return testing::AssertionSuccess();
}

inline bool anyRowHolds(const TerminalSession& session, std::string_view text) {
    for (const std::string& row : session.screen())
        if (row.find(text) != std::string::npos) return true;
    return false;
}

} // namespace e2e
