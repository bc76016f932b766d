// One route with its figures and the FLIGHT PLAN the reference computation made of it:
// the inputs as the planner holds them, the figures of every fix and leg, and the printed
// lines of the table.
#pragma once

#include <vector>

#include "corvella/model/airplane_profile.h"

namespace corvella::testing {

struct ReferenceWaypoint {
    const char* ident; // as stored: blank-padded to 4, without a K set aside
    const char* identPrefix;
    const char* latText;
    const char* lonText;
    const char* varText;
    const char* freqText;
    const char* elevText;
};

struct ReferenceWind {
    const char* station;
    float direction;
    float velocity;
};

struct ReferenceFixWind {
    float direction;
    float speed;
};

struct ReferenceLeg {
    float planDistance;
    float magneticCourse;
    float groundSpeed;
    float windCorrectionAngle;
    float legMinutes;
    float legFuel;
    float fuelOnBoard;
};

struct ReferencePlanCase {
    const char* name;
    PlanFigures figures;
    float cruiseAltitude;
    bool windToggle;
    bool fuelInPounds;
    float fuelDensity;
    bool latLonVar;
    const char* airplane;
    std::vector<ReferenceWaypoint> waypoints;
    std::vector<ReferenceWind> windTable;
    float climbMinutes;
    bool windsMatched;
    std::vector<ReferenceFixWind> fixWinds;
    std::vector<ReferenceLeg> legs;
    float totalDistance;
    float totalMinutes;
    float fuelUsed;
    float averageGroundSpeed;
    std::vector<const char*> printedLines; // as the printer gets them, without CR LF
};

} // namespace corvella::testing
