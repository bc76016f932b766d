// Where one build of the FLIGHT PLAN table goes: the screen or the printer.
#pragma once

#include <string_view>

namespace corvella {

class TableOutput {
  public:
    virtual ~TableOutput() = default;
    virtual void print(std::string_view text) = 0;
    virtual void lineEnd() = 0;
    virtual void moveToColumn(int column) = 0;
    // False once the destination failed; the build stops there.
    virtual bool ok() const = 0;
    // Called after the rows of each leg.
    virtual void afterLegRows(int /*leg*/) {}
};

} // namespace corvella
