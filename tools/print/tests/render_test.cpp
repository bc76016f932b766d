// The PDF as a user sees it: the pages are rasterised with pdftoppm and compared with stored
// pictures that were checked by eye.
#include "pc/tests/temp_folder.h"
#include "picture_compare.h"
#include "plan_fixtures.h"
#include "sample_printout.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

using pc::testing::TempFolder;
using pc::testing::writeBytes;
using namespace print::testing;
namespace fs = std::filesystem;

int run(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Renders the print-out to PDF and the PDF to one picture per page; corvella-print runs in the
// folder, as a user runs it where LPT1 lies.
std::vector<fs::path> renderPages(const TempFolder& folder, const std::string& printOut,
                                  const std::string& paper, const std::string& options = "") {
    writeBytes(folder / "LPT1", printOut);
    fs::path pdf = folder / "out.pdf";
    EXPECT_EQ(run("cd " + folder.path().string() + " && " + CORVELLA_PRINT + options +
                  " --paper=" + paper + " LPT1 > " + pdf.string()),
              0);
    return rasterise(PDFTOPPM, pdf, folder.path());
}

fs::path goldenPath(const std::string& name) {
    return fs::path(CORVELLA_PRINT_GOLDEN) / name;
}

// Keeps the rendered page beside the test when it does not match, to be looked at.
void keepForInspection(const fs::path& picture, const std::string& name) {
    std::error_code error;
    fs::copy_file(picture, fs::current_path() / ("rendered-" + name),
                  fs::copy_options::overwrite_existing, error);
}

TEST(RenderedPdf, PagesLookLikeTheCheckedPictures) {
    TempFolder folder;
    std::vector<fs::path> pages =
        renderPages(folder, print::sample::formPage() + print::sample::pitchPage(), "letter");
    ASSERT_EQ(pages.size(), 2u);
    const std::string names[] = {"form-page-letter.png", "pitch-page-letter.png"};
    for (std::size_t p = 0; p < 2; ++p) {
        Picture rendered = load(pages[p]);
        Picture golden = load(goldenPath(names[p]));
        ASSERT_EQ(rendered.width, 850);
        ASSERT_EQ(rendered.height, 1100);
        long differing = clearlyDifferentPixels(rendered, golden);
        EXPECT_GE(differing, 0) << names[p] << ": size differs";
        EXPECT_LE(differing, allowedDifference) << names[p];
        if (differing < 0 || differing > allowedDifference) keepForInspection(pages[p], names[p]);
    }
}

// The tolerance is tight enough to see one line of the form left out (the rest moved up).
TEST(RenderedPdf, AMissingFormLineIsSeen) {
    TempFolder folder;
    std::string page = print::sample::formPage();
    std::size_t secondLine = page.find("\r\n") + 2;
    page.erase(secondLine, page.find("\r\n", secondLine) + 2 - secondLine);
    std::vector<fs::path> pages = renderPages(folder, page, "letter");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(clearlyDifferentPixels(load(pages[0]), load(goldenPath("form-page-letter.png"))),
              20 * allowedDifference);
}

TEST(RenderedPdf, A4SheetsHoldTheSamePage) {
    TempFolder folder;
    std::vector<fs::path> pages = renderPages(folder, print::sample::formPage(), "a4");
    ASSERT_EQ(pages.size(), 1u);
    Picture a4 = load(pages[0]);
    EXPECT_EQ(a4.width, 827);
    EXPECT_EQ(a4.height, 1170); // 210 x 297 mm at 100 dpi, rounded up
    Picture letter = load(goldenPath("form-page-letter.png"));
    // The print area is scaled a little differently, but it carries the same ink.
    EXPECT_NEAR(static_cast<double>(darkPixels(a4)), static_cast<double>(darkPixels(letter)),
                0.1 * static_cast<double>(darkPixels(letter)));
}

struct MapPicture {
    const char* fixture;
    bool airportDetails; // AIRPORTS.INF of the fixtures in the current folder
    std::size_t pages;
    std::size_t page; // the one compared, from 1
    const char* golden;
};

// The map pages of a plan with its LAT/LON/VAR column and the runways and frequencies of its
// airports; of one placed through the data files of drive B: alone, two fixes 5 NM apart, with
// no AIRPORTS.INF to be found; and the page of the airports en route of one across the country.
// The age of the data is judged on a day of its own, so that the pictures hold on any day.
TEST(RenderedPdf, MapPagesLookLikeTheCheckedPictures) {
    for (const MapPicture& c : {MapPicture{"east", true, 2, 2, "map-east-letter.png"},
                                MapPicture{"close", false, 2, 2, "map-close-letter.png"},
                                MapPicture{"across", true, 3, 3, "airports-across-letter.png"}}) {
        TempFolder folder;
        if (c.airportDetails)
            fs::copy_file(fs::path(CMAKE_CURRENT_SOURCE_DIR) / "fixtures/AIRPORTS.INF",
                          folder / "AIRPORTS.INF");
        std::vector<fs::path> pages = renderPages(folder, print::testing::fixture(c.fixture),
                                                  "letter", " --map --flight-date=2027-03-01");
        ASSERT_EQ(pages.size(), c.pages) << c.fixture;
        Picture rendered = load(pages[c.page - 1]);
        long differing = clearlyDifferentPixels(rendered, load(goldenPath(c.golden)));
        EXPECT_GE(differing, 0) << c.golden << ": size differs";
        EXPECT_LE(differing, allowedDifference) << c.golden;
        if (differing < 0 || differing > allowedDifference)
            keepForInspection(pages[c.page - 1], c.golden);
    }
}

} // namespace
