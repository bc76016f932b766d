// wptedit's reader of YOURDATA.DAT, and the promise that writing back what it read and reading
// that again changes nothing: the editor rewrites the whole file, so the list it shows after a
// rewrite is the list it showed before, and a second rewrite gives the same bytes. This holds
// for every line, damaged ones included (a separator missing, a value too long for its column,
// a quote inside a field): those are written back as they were read.
#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "wptedit/yourdata_file.h"

namespace fuzz {

namespace {

std::vector<std::string> entryLines(const wptedit::EntryList& list) {
    std::vector<std::string> lines;
    for (const auto& entry : list.entries)
        lines.push_back(wptedit::entryLine(entry));
    return lines;
}

} // namespace

int wpteditYourdata(const std::uint8_t* data, std::size_t size) {
    auto list = wptedit::readEntryList(scratchFile("YOURDATA.DAT", data, size));
    require(list.has_value());
    require(list->count() <= wptedit::maximumEntries);
    std::string written = wptedit::encodeEntryList(*list);
    auto again = wptedit::readEntryList(scratchFile(
        "YOURDATA.DAT", reinterpret_cast<const std::uint8_t*>(written.data()), written.size()));
    require(again.has_value());
    // Equal entries show equal lines: only when they differ are the lines built to compare.
    require(again->entries == list->entries || entryLines(*again) == entryLines(*list));
    require(again->linesBeyondEntries == list->linesBeyondEntries);
    require(wptedit::encodeEntryList(*again) == written);
    return 0;
}

} // namespace fuzz
