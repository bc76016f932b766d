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

// Renders the print-out to PDF and the PDF to one picture per page.
std::vector<fs::path> renderPages(const TempFolder& folder, const std::string& printOut,
                                  const std::string& paper, const std::string& options = "") {
    writeBytes(folder / "LPT1", printOut);
    fs::path pdf = folder / "out.pdf";
    EXPECT_EQ(run(std::string(CORVELLA_PRINT) + options + " --paper=" + paper + " " +
                  (folder / "LPT1").string() + " > " + pdf.string()),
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

// The map pages of a plan with its LAT/LON/VAR column and of one placed through the data files
// of drive B: alone, two fixes 5 NM apart.
TEST(RenderedPdf, MapPagesLookLikeTheCheckedPictures) {
    for (const std::string name : {"east", "close"}) {
        TempFolder folder;
        std::vector<fs::path> pages =
            renderPages(folder, print::testing::fixture(name), "letter", " --map");
        ASSERT_EQ(pages.size(), 2u) << name;
        const std::string golden = "map-" + name + "-letter.png";
        Picture rendered = load(pages[1]);
        long differing = clearlyDifferentPixels(rendered, load(goldenPath(golden)));
        EXPECT_GE(differing, 0) << golden << ": size differs";
        EXPECT_LE(differing, allowedDifference) << golden;
        if (differing < 0 || differing > allowedDifference) keepForInspection(pages[1], golden);
    }
}

} // namespace
