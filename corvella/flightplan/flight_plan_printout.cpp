/*
 * Sends the computed plan to the printer through the same table writer the screen uses, by way of
 * an output class that tracks the print column itself. Below the table comes a block of paired
 * figures in two columns, filled from the figures and flags of the plan. A failure in the table
 * keeps the rest from being printed, but the printer job is ended in either case.
 */
#include "corvella/flightplan/flight_plan_printout.h"

#include <string>

#include "corvella/aircraft/figure_texts.h"
#include "corvella/flightplan/profile.h"
#include "pc/numbers.h"

namespace corvella {

namespace {

// Table output to the printer; a column is counted from the last line end.
class PrinterTable : public TableOutput {
  public:
    explicit PrinterTable(pc::Printer& printer) : printer_(printer) {}

    void print(std::string_view text) override {
        printer_.print(text);
        // column_ is the column the next character will take, counted from 1.
        column_ += static_cast<int>(text.size());
    }
    void lineEnd() override {
        printer_.printLine();
        column_ = 1;
    }
    void moveToColumn(int column) override {
        // A text already past the column moves the rest to a new line. A left part of 34
        // characters leaves column 35, so 9 blanks lead to column 44; one of 44 characters sends
        // the right part to the next line.
        if (column_ > column) lineEnd();
        print(std::string(static_cast<std::size_t>(column - column_), ' '));
    }
    bool ok() const override { return printer_.ok(); }

  private:
    pc::Printer& printer_;
    int column_ = 1;
};

void printFigureLine(TableOutput& out, const std::string& left, const std::string& right) {
    out.print(left);
    out.moveToColumn(44);
    out.print(right);
    out.lineEnd();
}

// Fuel is held in gallons and burn in gallons per minute. With a burn of 0.2 and a density of 6
// the line shows 12 Gph and 72 Pph.
bool printFigureBlock(TableOutput& out, const PlanTableSource& table) {
    const PlanFigures& f = table.figures;
    const float density = table.flags.fuelDensity;
    const float altitude = table.route.cruiseAltitude;
    // The indicated airspeed is no stored figure; it is estimated from the cruise altitude and
    // true airspeed.
    const float ias = estimateIndicatedAirspeed(altitude, f.tasCruise);
    auto fields = [](std::string_view pattern, std::initializer_list<float> values) {
        return pc::numericFieldTemplate(pattern, values);
    };

    out.print(" ");
    out.print(std::string(76, '_'));
    out.lineEnd();
    auto line = [](Figure figure) { return textsOf(figure).printedLine; };
    printFigureLine(
        out, fields(line(Figure::tasClimb), {f.tasClimb, f.tasClimb * 1.15f}),
        fields(altitude >= 10000 ? "CRUISE  ALT = #####     (Ft)" : "CRUISE  ALT = ####      (Ft)",
               {altitude}));
    printFigureLine(out, fields(line(Figure::tasCruise), {f.tasCruise, f.tasCruise * 1.15f}),
                    fields(line(Figure::fuelTaxi), {f.fuelTaxi, f.fuelTaxi * density}));
    printFigureLine(
        out, fields("  IAS  CRUISE = ###/###  (Kts/Mph)", {ias, ias * 1.15f}),
        fields(line(Figure::burnClimb), {f.burnClimb * 60, f.burnClimb * density * 60}));
    printFigureLine(
        out, fields(line(Figure::rateOfClimb), {f.rateOfClimb}),
        fields(line(Figure::burnCruise), {f.burnCruise * 60, f.burnCruise * density * 60}));
    printFigureLine(
        out, fields(line(Figure::rateOfDescent), {f.rateOfDescent}),
        fields(line(Figure::burnDescent), {f.burnDescent * 60, f.burnDescent * density * 60}));
    for (int i = 0; i < 7; ++i)
        out.lineEnd();
    return out.ok();
}

} // namespace

bool printFlightPlan(pc::Printer& printer, const PlanTableSource& table) {
    PrinterTable out(printer);
    bool printed = writeFlightPlanTable(out, table);
    if (printed) {
        // The table leaves its totals row open and the average ground speed is the last field
        // there, so this mark lands right beside it.
        out.print(" <--average GS");
        out.lineEnd();
        printed = out.ok() && printFigureBlock(out, table);
    }
    // Reached after a failure too, so that each call closes the job it began.
    printer.endJob();
    return printed;
}

} // namespace corvella
