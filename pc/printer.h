// The printer LPT1. A print-out is a job: the port is opened at its first byte and closed by
// endJob. A failed write stops the job: every later write of the same job fails at once, so a
// print-out stops at the first failure and the caller shows its PRINTER OFF LINE text.
#pragma once

#include <string>
#include <string_view>

namespace pc {

enum class PrinterStatus { ok, timeOut, deviceFault, unavailable };

class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    virtual PrinterStatus open() = 0;
    virtual PrinterStatus write(std::string_view bytes) = 0;
    virtual void close() = 0;
};

namespace printerCodes {
inline constexpr std::string_view condensed = "\x1b\x0f";
inline constexpr std::string_view normal = "\x1b@";
inline constexpr std::string_view formFeed = "\x0c";
inline constexpr std::string_view lineEnd = "\r\n";
} // namespace printerCodes

class Printer {
  public:
    static constexpr int lineLength = 80;

    explicit Printer(PrinterPort& port) : port_(port) {}
    ~Printer() { endJob(); }
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Text with the 80-column rule: a line end is inserted before the 81st character of a
    // line. Control bytes (below 32) take no column, and a carriage return in the text starts
    // the line again; control sequences sent with sendControl do not count either.
    bool print(std::string_view text);
    bool printLine(std::string_view text = {});
    // Control sequences sent as they are (condensed, normal, form feed).
    bool sendControl(std::string_view bytes);

    bool ok() const { return status_ == PrinterStatus::ok; }
    PrinterStatus status() const { return status_; }
    void endJob();

  private:
    bool send(std::string_view bytes);
    // The text with the line ends of the 80-column rule inserted; keeps the count of the line.
    std::string layOut(std::string_view text);

    PrinterPort& port_;
    bool open_ = false;
    PrinterStatus status_ = PrinterStatus::ok;
    int lineWidth_ = 0; // characters since the last line end
};

} // namespace pc
