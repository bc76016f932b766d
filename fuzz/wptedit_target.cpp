// wptedit's reader of YOURDATA.DAT, and the promise that writing back what it read and reading
// that again changes nothing: the editor rewrites the whole file, so a second rewrite must not
// lose or alter anything more. The promise covers entries whose fields fit their columns and
// hold no double quote; a field read from a damaged line (a separator missing) can be longer,
// and its line is then longer than the reader keeps.
#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "wptedit/yourdata_file.h"

namespace fuzz {

int wpteditYourdata(const std::uint8_t* data, std::size_t size) {
    auto list = wptedit::readEntryList(scratchFile("YOURDATA.DAT", data, size));
    require(list.has_value());
    require(list->count() <= wptedit::maximumEntries);
    for (const auto& entry : list->entries)
        for (wptedit::Field field : wptedit::allFields)
            if (entry[field].size() > wptedit::columnWidth(field) ||
                entry[field].find('"') != std::string::npos)
                return 0;
    std::string written = wptedit::encodeEntryList(*list);
    auto again = wptedit::readEntryList(scratchFile(
        "YOURDATA.DAT", reinterpret_cast<const std::uint8_t*>(written.data()), written.size()));
    require(again.has_value() && wptedit::encodeEntryList(*again) == written);
    return 0;
}

} // namespace fuzz
