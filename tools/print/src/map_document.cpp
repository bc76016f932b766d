/*
 * Turns the printer text into a PDF in three stages: it reads the plans and the borders, prepares
 * a map and any airport pages for each plan, then puts these and the printed pages in one order
 * and draws them. A failure in reading the plans or borders, or in making the PDF, ends the work
 * with an error and no PDF; lesser gaps become warnings. The later stages hold pointers into the
 * results of the earlier ones, so those containers must stay unchanged until drawing is done.
 */
#include "map_document.h"

#include "airport_briefing.h"
#include "airports_page.h"
#include "border_file.h"
#include "fix_places.h"
#include "flight_plan_reading.h"
#include "map_page.h"
#include "pdf_output.h"
#include "print_model.h"
#include "text_box.h"

#include "pc/cp437.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace print {

namespace {

std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file is not a failure here: it gives an empty text, which readBorderFile then
    // judges.
    if (file.bad()) return std::nullopt;
    return bytes.str();
}

} // namespace

MapDocument pdfWithMapPages(std::string_view lpt1, Paper paper, cairo_font_face_t* face,
                            DataFiles& data, const std::filesystem::path& borderFile,
                            CheckDay day) {
    MapDocument document;
    FlightPlanReading reading = readFlightPlans(lpt1);
    if (!reading.error.empty()) {
        document.error = reading.error;
        return document;
    }
    if (reading.printOuts.empty()) {
        document.error = "the input holds no FLIGHT PLAN print-out";
        return document;
    }
    std::optional<std::string> borderText = readWhole(borderFile);
    if (!borderText) {
        document.error = "cannot read the state borders " + borderFile.string();
        return document;
    }
    BorderFile borders = readBorderFile(*borderText);
    if (!borders.error.empty()) {
        document.error =
            "the state borders " + borderFile.string() + " are damaged: " + borders.error;
        return document;
    }

    SheetSize sheet = sheetSizeOf(paper);
    const std::size_t columns = boxColumns(face, sheet);
    DataCycleCheck dataCycle = checkDataCycle(data.disk(), day);
    AirportDetailsSource details = readAirportDetails(data.disk());

    std::vector<MapPage> maps;
    std::vector<std::vector<AirportsPage>> airportPages;
    std::vector<std::size_t> ends;
    for (const FlightPlanPrintOut& plan : reading.printOuts) {
        // The page points at the plan inside reading.printOuts, and its places run parallel to
        // plan.fixes. ends and airportPages grow in the same step, so one index serves all of
        // them.
        maps.push_back({&plan, placeFixes(plan, data), dataCycle.sentences, {}, {}});
        ends.push_back(plan.endOffset);
        AirportBriefing briefing =
            airportBriefing(plan, maps.back().places, details, briefingColumnWidth(columns));
        BriefingLayout layout =
            layOutBriefing(briefing, columns, airportLinesOnMapPage, airportsPageLines(sheet));
        maps.back().airportsHeading = layout.heading;
        maps.back().airportLines = std::move(layout.onMapPage);
        airportPages.emplace_back();
        for (std::size_t n = 0; n < layout.following.size(); ++n)
            airportPages.back().push_back({&plan, layout.heading, std::move(layout.following[n]),
                                           n + 1, layout.following.size()});
        // Several plans in one print-out can raise the same warning, so it is listed once. The
        // warnings about fixes below name their plan's line and are not compared.
        for (const std::string& warning : briefing.warnings)
            if (std::find(document.warnings.begin(), document.warnings.end(), warning) ==
                document.warnings.end())
                document.warnings.push_back(warning);
        for (std::size_t i = 0; i < plan.fixes.size(); ++i)
            if (!maps.back().places[i].position)
                document.warnings.push_back(
                    "the FLIGHT PLAN at line " + std::to_string(plan.firstLine) + ": " +
                    pc::cp437ToUtf8(plan.fixes[i].name) + " is not placed on its map: " +
                    pc::cp437ToUtf8(maps.back().places[i].whyNotPlaced));
    }
    // Taken after the loop, when the fixes of all the plans have been looked up through data.
    for (const std::string& caution : data.cautions())
        document.warnings.push_back(pc::cp437ToUtf8(caution));
    std::optional<std::vector<MapAirport>> airports = readMapAirports(data.disk());
    if (!airports)
        document.warnings.push_back("AIRPORT1.DAT is in neither the current folder nor on drive "
                                    "B:: the maps show no airports around the route");
    document.warnings.insert(document.warnings.end(), dataCycle.warnings.begin(),
                             dataCycle.warnings.end());

    // The sheets in order: the printed pages, each map after the page where its print-out ends.
    std::vector<PrintedPage> pages = layOutPrintOut(lpt1);
    // For each map, how many printed pages have begun when its print-out ends.
    std::vector<std::size_t> begun = pagesBegunBefore(lpt1, ends);
    struct Sheet {
        const PrintedPage* printed = nullptr;
        const MapPage* map = nullptr;
        const AirportsPage* airports = nullptr;
    };
    std::vector<Sheet> sheets;
    std::size_t nextMap = 0;
    // Maps due by page p go in before it. With a count of 2, pages 0 and 1 come first, then the
    // map, then page 2. The extra round at p == pages.size() places the maps left after the last
    // page, and the inner loop handles several print-outs ending on one page.
    for (std::size_t p = 0; p <= pages.size(); ++p) {
        while (nextMap < maps.size() && (begun[nextMap] <= p || p == pages.size())) {
            sheets.push_back({nullptr, &maps[nextMap]});
            for (const AirportsPage& airports : airportPages[nextMap])
                sheets.push_back({nullptr, nullptr, &airports});
            ++nextMap;
        }
        if (p < pages.size()) sheets.push_back({&pages[p], nullptr});
    }

    PageDrawing drawing(face, sheet);
    MapBackground background{&borders.lines, airports ? &*airports : nullptr};
    std::optional<std::string> pdf =
        pdfOfSheets(sheets.size(), paper, [&](cairo_t* cr, std::size_t i) {
            // One of the three pointers is set in each sheet, so the last branch can use airports
            // without a test.
            if (sheets[i].printed)
                drawing.draw(cr, *sheets[i].printed);
            else if (sheets[i].map)
                drawMapPage(cr, sheet, face, *sheets[i].map, background);
            else
                drawAirportsPage(cr, sheet, face, *sheets[i].airports);
        });
    if (!pdf) {
        document.error = "cannot make the PDF";
        return document;
    }
    document.pdf = std::move(*pdf);
    return document;
}

} // namespace print
