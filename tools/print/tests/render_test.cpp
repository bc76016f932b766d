// The PDF as a user sees it: the pages are rasterised with pdftoppm and compared with stored
// pictures that were checked by eye.
#include "pc/tests/temp_folder.h"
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
namespace fs = std::filesystem;

constexpr int resolution = 100; // dots per inch

int run(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Renders the print-out to PDF and the PDF to one PNG picture per page; returns the pictures.
std::vector<fs::path> renderPages(const TempFolder& folder, const std::string& printOut,
                                  const std::string& paper) {
    writeBytes(folder / "LPT1", printOut);
    std::string pdf = (folder / "out.pdf").string();
    EXPECT_EQ(run(std::string(CORVELLA_PRINT) + " --paper=" + paper + " " +
                  (folder / "LPT1").string() + " > " + pdf),
              0);
    EXPECT_EQ(run(std::string(PDFTOPPM) + " -gray -png -r " + std::to_string(resolution) + " " +
                  pdf + " " + (folder / "page").string()),
              0);
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<int> grey; // 0 black ... 255 white, row by row
};

Picture load(const fs::path& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    Picture picture;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        picture.width = cairo_image_surface_get_width(surface);
        picture.height = cairo_image_surface_get_height(surface);
        int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        cairo_format_t format = cairo_image_surface_get_format(surface);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const unsigned char* row = data + y * stride;
                // Grey pictures load as A8 only when they have no colour; otherwise the
                // channels of a 32-bit pixel are equal and the low byte is one of them.
                picture.grey.push_back(format == CAIRO_FORMAT_A8 ? 255 - row[x] : row[4 * x]);
            }
    }
    cairo_surface_destroy(surface);
    return picture;
}

// The pixels that differ clearly (by more than a quarter of the grey scale): small differences
// in the smoothing of edges are allowed, a character moved, missing or drawn wrongly is not.
long clearlyDifferentPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    long count = 0;
    for (std::size_t i = 0; i < a.grey.size(); ++i)
        count += std::abs(a.grey[i] - b.grey[i]) > 64;
    return count;
}

long darkPixels(const Picture& picture) {
    long count = 0;
    for (int grey : picture.grey)
        count += grey < 128;
    return count;
}

constexpr long allowedDifference = 40;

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

} // namespace
