#include <gtest/gtest.h>

#include <string>

#include "formats/navigation_files.h"

namespace formats {
namespace {

// A directory record as the data tool writes it reads back as its count, and fills exactly
// one record of its file.
TEST(NavigationFiles, ADirectoryRecordReadsBackAsItsCount) {
    for (const FixedLayout& layout : {navaidLayout, airportLayout}) {
        SCOPED_TRACE("records of " + std::to_string(layout.recordLength));
        for (int count : {0, 1, 7, 42, layout.largestCount()}) {
            const std::string record = directoryRecord(count, layout);
            EXPECT_EQ(record.size(), static_cast<std::size_t>(layout.recordLength)) << count;
            EXPECT_EQ(directoryCount(record.substr(0, layout.countWidth)), count) << count;
            EXPECT_EQ(record.find_first_not_of(' ', layout.countWidth), std::string::npos);
        }
    }
    EXPECT_EQ(navaidLayout.largestCount(), 999);
    EXPECT_EQ(airportLayout.largestCount(), 9999);
}

} // namespace
} // namespace formats
