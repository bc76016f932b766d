/*
 * Drives Lpt1Port against the real file system and compares the status it returns and the bytes
 * that arrive. The path LPT1 is in turn an ordinary file, a link, a directory, a named pipe and
 * nothing at all. Single jobs go through printOnce, which opens, writes and closes; the tests of a
 * lost reader and of an idle printer hold the port themselves. ReadEnd plays the other side of a
 * pipe and has to be open before the port is, or the port finds no reader.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/lpt1.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pc::Lpt1Port;
using pc::PrinterStatus;
using pc::testing::readBytes;
using pc::testing::TempFolder;
using pc::testing::writeBytes;

// The status of a failed open is returned at once, with no write tried; otherwise the status of
// the write counts.
PrinterStatus printOnce(const fs::path& lpt1, std::string_view bytes) {
    Lpt1Port port(lpt1);
    PrinterStatus opened = port.open();
    if (opened != PrinterStatus::ok) return opened;
    PrinterStatus written = port.write(bytes);
    port.close();
    return written;
}

TEST(Lpt1Port, AppendsToAnOrdinaryFileAndCreatesOneWhenMissing) {
    TempFolder folder;
    const fs::path lpt1 = folder / "LPT1";
    EXPECT_EQ(printOnce(lpt1, "first\r\n"), PrinterStatus::ok);
    EXPECT_EQ(printOnce(lpt1, "\x1b@second\r\n\x0c"), PrinterStatus::ok);
    EXPECT_EQ(readBytes(lpt1), "first\r\n\x1b@second\r\n\x0c");
}

TEST(Lpt1Port, FollowsALinkToAnExistingTarget) {
    TempFolder folder;
    writeBytes(folder / "device", "old|");
    fs::create_symlink(folder / "device", folder / "LPT1");
    EXPECT_EQ(printOnce(folder / "LPT1", "new"), PrinterStatus::ok);
    EXPECT_EQ(readBytes(folder / "device"), "old|new");
}

TEST(Lpt1Port, ADirectoryOrADanglingLinkIsUnavailable) {
    TempFolder folder;
    fs::create_directory(folder / "LPT1");
    EXPECT_EQ(printOnce(folder / "LPT1", "x"), PrinterStatus::unavailable);
    EXPECT_TRUE(fs::is_empty(folder / "LPT1"));

    TempFolder other;
    fs::create_symlink(other / "nowhere", other / "LPT1");
    EXPECT_EQ(printOnce(other / "LPT1", "x"), PrinterStatus::unavailable);
    // An open that creates missing files would follow the link and make its target, so the target
    // is looked for here.
    EXPECT_FALSE(fs::exists(other / "nowhere"));
}

TEST(Lpt1Port, ANamedPipeWithNoReaderTimesOutAtOnce) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "LPT1").c_str(), 0600), 0);
    // A blocking open would hang here for ever.
    EXPECT_EQ(printOnce(folder / "LPT1", "x"), PrinterStatus::timeOut);
}

class ReadEnd {
  public:
    // Without O_NONBLOCK this open would wait for a writer, which the same thread starts only
    // afterwards.
    explicit ReadEnd(const fs::path& fifo) : fd(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK)) {}
    ~ReadEnd() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        // Lets a test close early and the destructor run later without closing the same descriptor
        // number twice.
        fd = -1;
    }
    std::string take() {
        std::string got;
        char buffer[256];
        ssize_t n;
        // Ends at 0 once the writer has closed and the pipe is empty, or at -1 if a writer is
        // still there but nothing is waiting.
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            got.append(buffer, static_cast<std::size_t>(n));
        return got;
    }
    int fd;
};

TEST(Lpt1Port, ANamedPipeWithAReaderReceivesTheBytes) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "LPT1").c_str(), 0600), 0);
    ReadEnd reader(folder / "LPT1");
    ASSERT_GE(reader.fd, 0);
    // The length is given because the text holds a NUL: 11 characters, CR, LF, NUL and 0xff make
    // 15.
    EXPECT_EQ(printOnce(folder / "LPT1", std::string_view("FLIGHT PLAN\r\n\0\xff", 15)),
              PrinterStatus::ok);
    EXPECT_EQ(reader.take(), std::string("FLIGHT PLAN\r\n\0\xff", 15));
}

TEST(Lpt1Port, AReaderGoneDuringTheJobIsReportedNotFatal) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "LPT1").c_str(), 0600), 0);
    ReadEnd reader(folder / "LPT1");
    Lpt1Port port(folder / "LPT1");
    ASSERT_EQ(port.open(), PrinterStatus::ok);
    EXPECT_EQ(port.write("line 1\r\n"), PrinterStatus::ok);
    reader.close();
    // Without care the write raises SIGPIPE and ends the program.
    EXPECT_EQ(port.write("line 2\r\n"), PrinterStatus::timeOut);
}

TEST(Lpt1Port, APrinterThatPrintsNothingCreatesNoFile) {
    TempFolder folder;
    {
        Lpt1Port port(folder / "LPT1");
        pc::Printer printer(port);
        printer.endJob();
    }
    // symlink_status looks at the name itself, so even a dangling link left there would count.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "LPT1")));
}

} // namespace
