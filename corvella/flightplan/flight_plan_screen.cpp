#include "corvella/flightplan/flight_plan_screen.h"

#include <algorithm>

#include "corvella/flightplan/flight_plan_printout.h"
#include "corvella/flightplan/flight_plan_table.h"
#include "corvella/flightplan/leg_geometry.h"
#include "corvella/flightplan/plan_progress_screen.h"
#include "corvella/ui/control_key_bar.h"
#include "corvella/waypoints/pending_at_plan_end.h"
#include "corvella/winds/forecast_winds.h"
#include "corvella/winds/table_winds.h"

namespace corvella {

namespace {

constexpr int promptColumn = 51;
constexpr int promptWidth = 28;
constexpr int screenColumns = 80;
// After leg 9 the table has filled the screen: it waits for a key before it scrolls on.
constexpr int legsBeforePause = 9;
// The pause after a printer control code, about as long as the PC's empty count.
constexpr int controlCodePauseMs = 1500;

class ScreenTable : public TableOutput {
  public:
    explicit ScreenTable(pc::Console& console) : console_(console) {}

    void print(std::string_view text) override { console_.print(text); }
    void lineEnd() override { console_.lineEnd(); }
    void moveToColumn(int column) override { console_.moveToColumn(column); }
    bool ok() const override { return true; }
    void afterLegRows(int leg) override {
        if (leg != legsBeforePause) return;
        console_.locate(24, 1);
        console_.print("...any key to continue");
        console_.waitAnyKey();
        console_.locate(24, 1);
        console_.blank(78);
        console_.locate(24, 1);
    }

  private:
    pc::Console& console_;
};

struct PromptPlace {
    int row;
    int column;
};

// The prompt stands at column 51 of the totals row. A figure too large for its field widens
// the totals line; so that the prompt never hides the end of it (an average ground speed of
// 118 would read 1), the prompt then follows the totals, or stands at column 51 of the next
// row when it would not fit beside them.
PromptPlace promptPlace(pc::Console& console) {
    const int column = std::max(promptColumn, console.column());
    if (column + promptWidth - 1 <= screenColumns) return {console.row(), column};
    console.lineEnd();
    return {console.row(), promptColumn};
}

class FlightPlanPrompt {
  public:
    FlightPlanPrompt(const PlannerContext& planner, PromptPlace place)
        : planner_(planner), machine_(planner.machine), console_(planner.machine.console),
          state_(planner.state), row_(place.row), column_(place.column) {}

    Screen run() {
        planner_.controlKeyBar.showOnly({ControlKey::condensed, ControlKey::eject});
        drawControlKeyBar(console_, planner_.controlKeyBar);
        bool showPrompt = true;
        for (;;) {
            if (showPrompt) status(" <P>rint <O>ptions or <ESC>?");
            showPrompt = true;
            pc::Key key = console_.waitAnyKey();
            if (key.is(pc::keys::enter)) {
                showPrompt = false;
            } else if (key.is('O')) {
                return openOptionsMenu();
            } else if (key.is(pc::keys::ctrlC)) {
                switchCondensedPrint();
            } else if (key.is(pc::keys::ctrlE)) {
                ejectPage();
            } else if (key.is('P')) {
                status(" <P>rinting Flight Plan     ");
                if (!printFlightPlan(machine_.printer, planTableOf(state_))) printerOffLine();
            } else if (key.is(pc::keys::escape)) {
                if (confirmReturn()) return returnToPrimaryDefaults(planner_);
                showPrompt = false;
            }
        }
    }

  private:
    // When the totals stand below row 14, nine line ends scroll them up to row 15 so that
    // the menu fits below; the menu then starts at row 16.
    Screen openOptionsMenu() {
        if (row_ > 14)
            for (int i = 0; i < 9; ++i)
                console_.lineEnd();
        state_.optionsMenuScrolled = false;
        return Screen::optionsMenu;
    }

    // A 28-character text over the prompt; the cursor stays at its start.
    void status(std::string_view text) {
        console_.locate(row_, column_);
        console_.print(text);
        console_.locate(row_, column_);
    }

    void printerOffLine() {
        console_.beep();
        status(" PRINTER OFF LINE..hit <RET>");
        console_.waitAnyKey();
    }

    void afterControlCode(bool sent) {
        machine_.printer.endJob();
        if (sent)
            console_.pause(controlCodePauseMs);
        else
            printerOffLine();
    }

    void switchCondensedPrint() {
        bool& condensed = state_.flags.condensedPrint;
        condensed = !condensed;
        status(condensed ? "      Condensed Print       " : "        Normal print        ");
        afterControlCode(machine_.printer.sendControl(condensed ? pc::printerCodes::condensed
                                                                : pc::printerCodes::normal));
    }

    void ejectPage() {
        status("       Ejecting page        ");
        bool sent = machine_.printer.sendControl(pc::printerCodes::formFeed) &&
                    machine_.printer.printLine();
        afterControlCode(sent);
    }

    bool confirmReturn() {
        console_.lineEnd();
        console_.lineEnd();
        console_.print(" Return to PRIMARY DEFAULTS Screen? (Y/N)");
        pc::Key answer = console_.waitAnyKey();
        if (answer.is('Y') || answer.is('y')) return true;
        console_.locate(console_.row(), 1);
        console_.blank(41);
        console_.locate(row_, column_);
        return false;
    }

    const PlannerContext& planner_;
    pc::Machine& machine_;
    pc::Console& console_;
    ProgramState& state_;
    int row_;
    int column_;
};

} // namespace

Screen flightPlan(const PlannerContext& planner) {
    convertPositions(planner.state.flightPlan, planner.state.route);
    return makeFlightPlan(planner);
}

Screen makeFlightPlan(const PlannerContext& planner) {
    pc::Machine& machine = planner.machine;
    ProgramState& state = planner.state;
    fillWindTableFromForecast(planner);
    TableWinds winds(state.windTable);
    computeFlightPlanOnScreen(machine.console, state, winds);
    machine.console.clear();
    ScreenTable table(machine.console);
    writeFlightPlanTable(table, planTableOf(state));
    return FlightPlanPrompt(planner, promptPlace(machine.console)).run();
}

Screen returnToPrimaryDefaults(const PlannerContext& planner) {
    ProgramState& state = planner.state;
    pc::Console& console = planner.machine.console;
    console.clear();
    console.lineEnd();
    console.print("wait...");
    state.flightPlan = FlightPlan{};
    settlePendingUserWaypoints(planner);
    return Screen::enterPrimaryDefaults;
}

} // namespace corvella
