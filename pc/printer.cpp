#include "pc/printer.h"

#include <string>

namespace pc {

bool Printer::send(std::string_view bytes) {
    if (status_ != PrinterStatus::ok) return false;
    if (!open_) {
        status_ = port_.open();
        if (status_ != PrinterStatus::ok) return false;
        open_ = true;
    }
    status_ = port_.write(bytes);
    return status_ == PrinterStatus::ok;
}

bool Printer::print(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (char ch : text) {
        if (lineWidth_ == 80) {
            out += printerCodes::lineEnd;
            lineWidth_ = 0;
        }
        out += ch;
        ++lineWidth_;
    }
    return out.empty() ? ok() : send(out);
}

bool Printer::printLine(std::string_view text) {
    if (!print(text)) return false;
    lineWidth_ = 0;
    return send(printerCodes::lineEnd);
}

bool Printer::sendControl(std::string_view bytes) {
    return send(bytes);
}

void Printer::endJob() {
    if (open_) port_.close();
    open_ = false;
    status_ = PrinterStatus::ok;
}

} // namespace pc
