/*
 * Prints a directory listing of a temporary folder to a scripted console and checks which rows its
 * parts land on. The same listing is made for a short and for a very long path, and the rows below
 * the path must not move.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pc/console.h"
#include "pc/disk.h"
#include "pc/listing.h"
#include "pc/scripted.h"
#include "temp_folder.h"

namespace {

using pc::testing::TempFolder;
using pc::testing::trimRight;
using pc::testing::writeBytes;

// The row texts are copied out because the console they come from ends with listIn.
struct Listed {
    pc::ListingRows rows;
    std::string directoryRow;
    std::string entryRow;
};

Listed listIn(const std::filesystem::path& folder, const std::filesystem::path& driveB) {
    writeBytes(folder / "SAMPLE.APL", "x");
    pc::testing::ScriptedBackend backend;
    pc::Console console{backend, pc::mainProgramCursorLeft};
    pc::Disk disk{folder, driveB};
    // Starting on row 2 puts the path there and the single matching file on row 3.
    console.locate(2, 1);
    Listed listed;
    listed.rows = pc::printListing(console, disk, "*.APL");
    listed.directoryRow = trimRight(console.page().rowText(2));
    listed.entryRow = trimRight(console.page().rowText(3));
    return listed;
}

TEST(Listing, NamesTheDirectoryOnOneRowHoweverLongItsPath) {
    TempFolder base;
    TempFolder driveB;

    std::filesystem::path shortFolder = base / "short";
    std::filesystem::create_directories(shortFolder);
    Listed plain = listIn(shortFolder, driveB.path());
    EXPECT_EQ(plain.directoryRow, shortFolder.string());
    // The name is padded to eight characters before the extension.
    EXPECT_EQ(plain.entryRow, "SAMPLE  .APL");
    EXPECT_EQ(plain.rows.lastEntryRow, 3);

    // A path of more than 80 characters keeps its last 77 after "...".
    std::filesystem::path deepFolder = base / std::string(60, 'a') / std::string(40, 'b');
    std::filesystem::create_directories(deepFolder);
    Listed deep = listIn(deepFolder, driveB.path());
    std::string path = deepFolder.string();
    // Three dots and 77 characters fill exactly one row of 80. The two folder names alone already
    // exceed that.
    EXPECT_EQ(deep.directoryRow, "..." + path.substr(path.size() - 77));
    EXPECT_EQ(deep.rows.directoryRow, 2);
    EXPECT_EQ(deep.entryRow, "SAMPLE  .APL");
    EXPECT_EQ(deep.rows.lastEntryRow, 3);
    // A path that wrapped would push this row below 4.
    EXPECT_EQ(deep.rows.bytesFreeRow, 4);
}

} // namespace
