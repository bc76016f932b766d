// The tolerant item reader of the airplane and start-up files: before any item, blanks,
// carriage returns and line feeds are skipped; a text item then ends at the next comma,
// carriage return or line feed; a number item also at the next blank.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvella {

class ItemReader {
  public:
    explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}
    // Nothing once the data have run out.
    std::optional<std::string> text();
    // Nothing once the data have run out or when the item is not a number.
    std::optional<float> number();

  private:
    std::optional<std::string> item(std::string_view ends);

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace corvella
