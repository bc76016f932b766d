// Pages rasterised by pdftoppm, loaded and compared with the stored pictures that were checked
// by eye.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace print::testing {

constexpr int resolution = 100; // dots per inch

// The pages of the PDF as grey PNG pictures in the folder, in page order; empty when pdftoppm
// failed.
inline std::vector<std::filesystem::path> rasterise(const std::string& pdftoppm,
                                                    const std::filesystem::path& pdf,
                                                    const std::filesystem::path& folder) {
    std::string command = pdftoppm + " -gray -png -r " + std::to_string(resolution) + " " +
                          pdf.string() + " " + (folder / "page").string();
    std::vector<std::filesystem::path> pictures;
    if (std::system(command.c_str()) != 0) return pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<int> grey; // 0 black ... 255 white, row by row
};

inline Picture load(const std::filesystem::path& path) {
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
inline long clearlyDifferentPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    long count = 0;
    for (std::size_t i = 0; i < a.grey.size(); ++i)
        count += std::abs(a.grey[i] - b.grey[i]) > 64;
    return count;
}

inline long darkPixels(const Picture& picture) {
    long count = 0;
    for (int grey : picture.grey)
        count += grey < 128;
    return count;
}

// Clearly different pixels allowed between a page and its stored picture.
constexpr long allowedDifference = 40;

} // namespace print::testing
