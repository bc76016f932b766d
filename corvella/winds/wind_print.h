// The printed copy of the wind table.
#pragma once

#include "corvella/model/wind_table.h"
#include "pc/printer.h"

namespace corvella {

// Prints the used entries of the table as one print-out; false when the printer failed at any
// line, which stops the print-out there.
bool printWindTable(pc::Printer& printer, const WindTable& table);

} // namespace corvella
