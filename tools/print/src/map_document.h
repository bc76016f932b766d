// The PDF of an LPT1 with a map page after each FLIGHT PLAN print-out: the printed pages as
// they are, and after the page on which a print-out ends, its map page (and the pages of the
// airports en route that its box of airports cannot hold).
#pragma once

#include "data_cycle_check.h"
#include "data_files.h"
#include "page_drawing.h"

#include <cairo.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace print {

struct MapDocument {
    std::string pdf;
    std::string error;                 // why there is no document; empty when there is
    std::vector<std::string> warnings; // what the pages lack, said on standard error
};

// The state borders are read from borderFile; the fixes and airports from the data files, with
// the runways and frequencies of AIRPORTS.INF beside them; the age of the data is checked on
// the day given.
MapDocument pdfWithMapPages(std::string_view lpt1, Paper paper, cairo_font_face_t* face,
                            DataFiles& data, const std::filesystem::path& borderFile, CheckDay day);

} // namespace print
