// The readers of corvella: airplane files and DEFAULT.DAT, the fixed-length navigation files,
// YOURDATA.DAT as the lookup searches it, and HELP4.OVL as the help viewer shows it.
#include <string>

#include "corvella/aircraft/airplane_file.h"
#include "corvella/shell/help_viewer.h"
#include "corvella/waypoints/data_records.h"
#include "corvella/waypoints/navigation_file.h"
#include "corvella/waypoints/user_data_file.h"
#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "pc/scripted.h"

namespace fuzz {

namespace {

// The keys of the help viewer's run: any key, as often as a file of the input's size can ask
// for one, and never a look at the page, so that showing it costs nothing.
class AnyKeys : public pc::Backend {
  public:
    void present(const pc::Page&, pc::CursorState) override {}
    void bell() override {}
    pc::Key readKey(int) override {
        // The viewer asked for more keys than its file has pages and lines.
        require(keysLeft-- > 0);
        return pc::Key::single('x');
    }
    void sleepMs(int) override {}

    long keysLeft = 0;
};

// A search key of 1 to 4 bytes taken from the front of the input, the rest being the file.
std::string takeKey(const std::uint8_t*& data, std::size_t& size) {
    if (size == 0) return "A";
    std::size_t length = 1 + (data[0] & 3);
    ++data;
    --size;
    if (length > size) length = size;
    std::string key(bytesOf(data, length));
    data += length;
    size -= length;
    return key.empty() ? "A" : key;
}

} // namespace

int airplaneFile(const std::uint8_t* data, std::size_t size) {
    corvella::parseAirplaneFile(bytesOf(data, size));
    scratchFile("DEFAULT.DAT", data, size);
    if (auto name = corvella::readStartupFile(scratchDisk()))
        require(name->find_first_of(",\r\n") == std::string::npos);
    return 0;
}

int navigationFile(const std::uint8_t* data, std::size_t size) {
    const bool airport = size > 0 && (data[0] & 0x80) != 0;
    const formats::FixedLayout& layout = airport ? formats::airportLayout : formats::navaidLayout;
    std::string key = takeKey(data, size);
    auto path = scratchFile("FIXED.DAT", data, size);
    pc::RecordFile file;
    require(file.open(path));
    auto start = corvella::readBucketStart(file, layout);
    auto scan = corvella::splitScan(file, start, layout, key);
    require(scan.recordsRead >= 0 &&
            static_cast<std::uintmax_t>(scan.recordsRead) <= file.length() / layout.recordLength);
    // The directory in one read, then at most the key's bucket in one read, within the file.
    require(file.readsMade() <= 2);
    const pc::RecordFile::ByteSpan lastRead = file.lastRead();
    require(lastRead.offset + lastRead.length <= file.length());
    if (scan.record) {
        require(scan.record->size() == static_cast<std::size_t>(layout.recordLength));
        if (airport)
            corvella::airportTexts(*scan.record);
        else
            corvella::navaidTexts(*scan.record);
    }
    return 0;
}

int userDataFile(const std::uint8_t* data, std::size_t size) {
    std::string key = takeKey(data, size);
    scratchFile("YOURDATA.DAT", data, size);
    if (auto entry = corvella::searchUserFile(scratchDisk(), key))
        require(entry->identifier.find('"') == std::string::npos);
    return 0;
}

int helpViewer(const std::uint8_t* data, std::size_t size) {
    static AnyKeys keys;
    static pc::Console console(keys, pc::mainProgramCursorLeft);
    static pc::testing::CapturePrinterPort port;
    static pc::Printer printer(port);
    static pc::Disk disk(scratchFolder(), scratchFolder());
    static pc::Machine machine{console, printer, disk};
    scratchFile("HELP4.OVL", data, size);
    // A key for every line (each line's poll takes one) and every page a file of this size
    // can hold, then the key that returns.
    keys.keysLeft = static_cast<long>(2 * size + 3);
    corvella::showHelp(machine);
    return 0;
}

} // namespace fuzz
