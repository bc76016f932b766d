/*
 * Runs loadProduct on real files that each test writes into its own TempFolder. The captured
 * product is loaded while current, three days later, and padded to the size limit; the remaining
 * files hold no usable product. A success is judged by the stations and times, a refusal by its
 * exact text and by notCurrent, which tells an outdated product from a faulty file.
 */
#include "forecast/product_file.h"

#include <gtest/gtest.h>

#include <string>

#include "forecast/tests/product_text.h"
#include "pc/tests/temp_folder.h"

namespace forecast {
namespace {

using namespace std::chrono;
using pc::testing::TempFolder;
using pc::testing::writeBytes;

// While the captured product is current: the evening of 2026-09-21.
const UtcMinutes capturedNow = UtcMinutes(sys_days(2026y / September / 21)) + hours(21);

TEST(ProductFile, ACurrentProductIsLoadedWithItsTimes) {
    TempFolder folder;
    writeBytes(folder / "fb.txt", testing::capturedProduct());
    ProductLoad load = loadProduct(folder / "fb.txt", capturedNow, false);
    // Ends the test on a refusal, so that the lines below do not dereference an empty result.
    ASSERT_TRUE(load.loaded) << load.refusal;
    EXPECT_EQ(load.loaded->product.stations.size(), 3u);
    EXPECT_EQ(load.loaded->times.valid, UtcMinutes(sys_days(2026y / September / 22)));
    EXPECT_EQ(load.loaded->times.useTo, UtcMinutes(sys_days(2026y / September / 22)) + hours(3));
}

TEST(ProductFile, AnOldProductIsRefusedUnlessAnyTimeWillDo) {
    TempFolder folder;
    writeBytes(folder / "fb.txt", testing::capturedProduct());
    // 24 2100Z, which is 2 days and 21 hours, or 69 hours, after the validity at 22 0000Z.
    UtcMinutes later = capturedNow + days(3);
    ProductLoad load = loadProduct(folder / "fb.txt", later, false);
    EXPECT_FALSE(load.loaded);
    EXPECT_EQ(load.refusal, (folder / "fb.txt").string() +
                                ": the product is valid 22 0000Z, 69 hours before the current "
                                "time 24 2100Z: more than 30 hours");
    EXPECT_TRUE(load.notCurrent);
    ProductLoad practice = loadProduct(folder / "fb.txt", later, true);
    ASSERT_TRUE(practice.loaded) << practice.refusal;
    EXPECT_EQ(practice.loaded->product.stations.size(), 3u);
}

struct FileCase {
    const char* what;
    const char* refusal; // what follows the file's name
};

TEST(ProductFile, FilesThatHoldNoProductAreRefusedByName) {
    TempFolder folder;
    writeBytes(folder / "page.html", "<html><body>No forecast</body></html>\n");
    writeBytes(folder / "huge.txt", std::string(largestProductFile + 1, ' '));
    // "ABQ" and a blank fill columns 1 to 4, so the seven characters of 9900+16 end in column 11.
    writeBytes(folder / "shifted.txt",
               testing::withLine(testing::capturedProduct(), 8,
                                 "ABQ 9900+16 9900+07 2310-08 2322-19 253535 264844 256654"));
    std::filesystem::create_directory(folder / "folder");
    const FileCase cases[] = {
        {"missing.txt", "cannot be read: No such file or directory"},
        {"folder", "is a folder, not a file"},
        {"page.html", "no FT line: not a winds-aloft (FB) product"},
        {"huge.txt", "larger than 1024 KB: not a winds-aloft (FB) product"},
        {"shifted.txt", "line 8: ABQ's group \"9900+16\" ends in column 11, where no level of "
                        "the FT line ends"},
    };
    for (const FileCase& c : cases) {
        // With true the age of a product cannot be the reason, so each refusal must come from the
        // file itself and notCurrent must stay false.
        ProductLoad load = loadProduct(folder / c.what, capturedNow, true);
        EXPECT_FALSE(load.loaded) << c.what;
        EXPECT_FALSE(load.notCurrent) << c.what;
        EXPECT_EQ(load.refusal, (folder / c.what).string() + ": " + c.refusal);
    }
}

TEST(ProductFile, AFileOfExactlyTheLargestSizeIsRead) {
    TempFolder folder;
    std::string text = testing::capturedProduct();
    // Empty lines fill the file up to the limit. The captured text must be shorter than the limit,
    // or the unsigned subtraction would wrap.
    text += std::string(largestProductFile - text.size(), '\n');
    writeBytes(folder / "padded.txt", text);
    ProductLoad load = loadProduct(folder / "padded.txt", capturedNow, false);
    EXPECT_TRUE(load.loaded) << load.refusal;
}

} // namespace
} // namespace forecast
