// The switches of one run of the planner.
#pragma once

#include <string>

namespace corvella {

struct PlannerFlags {
    std::string windToggle = "OFF";
    float fuelDensity = 6.0f; // pounds per US gallon
    bool fuelInPounds = false;
    // Data-file toggles: "ON", "OFF", or empty until an airplane file has been loaded.
    std::string latLonVarToggle;
    std::string navaidsToggle;
    std::string airport1Toggle;
    std::string airportXToggle;
    std::string yourDataToggle;
    std::string writeYourDataToggle;
    bool condensedPrint = false;
    bool windReturnToMoreOptions = false;
    bool windReturnToOptions = false;
    bool routeSaveRequested = false;
    // The run was started with a winds-aloft forecast, which fills an empty WIND TABLE for each
    // plan: leaving the table empty on the wind screens then keeps the winds ON.
    bool forecastLoaded = false;

    const char* fuelUnitWord() const { return fuelInPounds ? "POUNDS" : "GALLONS"; }
    const char* otherFuelUnitWord() const { return fuelInPounds ? "GALLONS" : "POUNDS"; }
    // What the screens that switch the fuel unit say of the new one.
    std::string fuelUnitMessage() const {
        return std::string("Enter all fuel in ") + fuelUnitWord() +
               ", fuel on FLIGHT PLAN will be displayed in " + fuelUnitWord();
    }
};

} // namespace corvella
