/*
 * Finds the user file, reads it into editor.list while a running number is shown, and clears the
 * screen. A missing file, a path that is no regular file and a failed read all end the program
 * with the same message.
 */
#include <filesystem>
#include <string>

#include "wptedit/editor.h"
#include "wptedit/yourdata_file.h"

namespace wptedit {

namespace {

constexpr std::string_view readingText = "Reading YOURDATA.DAT: ";

[[noreturn]] void reportNotFound(Editor& editor) {
    pc::Console& console = editor.console();
    console.clear();
    console.locate(10, 14);
    console.print("        YOURDATA.DAT not found on this drive");
    console.locate(11, 14);
    console.print("Copy YOURDATA.DAT to this drive to Edit YOURDATA.DAT");
    console.locate(23, 80);
    endKeepingScreen(editor, 0);
}

} // namespace

void loadEntries(Editor& editor) {
    pc::Console& console = editor.console();
    auto path = editor.machine.disk.find(userFileName);
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) reportNotFound(editor);
    console.clear();
    console.print(readingText);
    auto list = readEntryList(*path, [&](std::size_t number) {
        // Each number overwrites the one before it: the reading text is 22 characters long, so the
        // numbers start in column 23.
        console.locate(1, static_cast<int>(readingText.size()) + 1);
        console.print(std::to_string(number));
        console.flushSoon();
    });
    if (!list) reportNotFound(editor);
    editor.list = std::move(*list);
    console.clear();
}

} // namespace wptedit
