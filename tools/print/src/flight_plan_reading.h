// The FLIGHT PLAN print-outs found in what the planner sent to LPT1, read back into their
// figures exactly as the table prints them.
//
// A print-out is known by its title line ("*** FLIGHT PLAN ***"), an empty line and the
// table's own column header; the blank forms, which share the title, have another header and
// are passed over. From there every line must be where the planner puts it: the rows of the
// fixes each followed by its elevation line, the totals, and the block of the figures the plan
// used. A print-out that breaks off or holds a line of another form is damaged.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

enum class FuelUnit { gallons, pounds };

// The texts of the LAT/LON/VAR column, as printed.
struct PrintedPosition {
    std::string latText;
    std::string lonText;
    std::string varText;
};

struct PrintedFix {
    std::string name;      // the fix column without trailing blanks (code page 437)
    std::string frequency; // the frequency column without trailing blanks; "-----" for none
    std::string elevation; // the elevation line without trailing blanks: "e450", or empty
    std::optional<PrintedPosition> position; // where the LAT/LON/VAR column was printed
    std::optional<float> fuelOnBoard;        // in the print-out's unit; empty for dashes
    int line = 0;                            // of LPT1, from 1
};

// Leg i runs from fix i to fix i + 1 and is printed in the row of fix i + 1.
struct PrintedLeg {
    std::string course;   // "079" as printed, "---" when the leg has none
    std::string distance; // "41" as printed without blanks
    std::string time;     // five characters, as printed
    std::optional<float> fuelUsed;
    std::optional<float> fuelOnBoard;
    std::optional<float> groundSpeed;
    std::optional<int> courseDegrees() const;
    std::optional<int> distanceMiles() const;
};

struct PrintedTotals {
    std::optional<float> distance;
    std::string time;
    std::optional<float> fuelUsed;
    std::optional<float> fuelOnBoard;
    std::string averageGroundSpeed;
};

// The block under the table: the figures of the plan.
struct PrintedFigures {
    float cruiseAltitude = 0; // feet
    float tasCruise = 0;      // knots
    float burnCruiseGph = 0;  // gallons per hour, one decimal
    float burnCruisePph = 0;  // pounds per hour, whole pounds
};

struct FlightPlanPrintOut {
    std::string airplane; // the airplane file named in the title
    std::vector<PrintedFix> fixes;
    std::vector<PrintedLeg> legs; // one fewer than the fixes
    bool latLonPrinted = false;
    FuelUnit fuelUnit = FuelUnit::gallons;
    PrintedTotals totals;
    PrintedFigures figures;
    int firstLine = 0;         // the title line, from 1
    std::size_t endOffset = 0; // the byte after its last line of figures
};

struct FlightPlanReading {
    std::vector<FlightPlanPrintOut> printOuts;
    std::string error; // a damaged print-out: what is wrong, and on which line; else empty
};

FlightPlanReading readFlightPlans(std::string_view lpt1);

} // namespace print
