// The planner's FLIGHT PLAN print-outs kept as fixtures (tests/fixtures/NAME.prn, made again
// and compared by the end-to-end test map_printouts_test).
#pragma once

#include "pc/tests/temp_folder.h"

#include <string>

namespace print::testing {

inline std::string fixture(const std::string& name) {
    return pc::testing::readBytes(std::string(CMAKE_CURRENT_SOURCE_DIR) + "/fixtures/" + name +
                                  ".prn");
}

// The planner's stored print-out whose rows run over the 80 columns of the printer.
inline std::string plannerGolden() {
    return pc::testing::readBytes(std::string(CMAKE_CURRENT_SOURCE_DIR) +
                                  "/../../../corvella/tests/golden/flight_plan.prn");
}

} // namespace print::testing
