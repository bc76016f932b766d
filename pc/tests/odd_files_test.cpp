// The file readers given what is no regular file, or a regular file far too large for them:
// none waits in its opening, none reads without end, and none takes memory by the file's size.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pc/disk.h"
#include "pc/tests/odd_files.h"
#include "pc/tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pc::testing::makeSparseFile;
using pc::testing::peakMegabytes;
using pc::testing::TempFolder;
using pc::testing::writeBytes;

// Runs check in a child process that a timer ends after a few seconds; what the check found,
// or that it never returned.
std::string inChildWithinSeconds(const std::function<bool()>& check) {
    // The check runs in a child because a reader stuck in an open could not be called back from
    // here. The alarm is left to its default action, which ends the child, and _exit leaves
    // without running the exit handlers copied from the test program.
    pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The signal is looked at first, since an exit status exists only for a child that ended by
    // itself. Exit status 0 stands for a check that returned true, hence "refused".
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "hung";
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "refused" : "taken";
    return "ended by signal " + std::to_string(WTERMSIG(status));
}

// Each of the five entries is given to each of the four readers, and the answer has to be
// "refused" for all twenty pairs.
TEST(OddFiles, EveryReaderTakesWhatIsNoRegularFileForMissingWithoutWaiting) {
    struct Entry {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    // Each entry goes wrong in its own way when opened and read plainly: a pipe without a writer
    // blocks the open, /dev/zero never ends, /dev/null looks like an empty file, and a folder can
    // be opened but not read.
    const Entry entries[] = {
        {"a named pipe nobody writes", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
        {"a link to a named pipe",
         [](const fs::path& p) {
             ::mkfifo((p.string() + ".fifo").c_str(), 0644);
             // The pipe gets a name of its own beside the link, so a reader that looks only at the
             // link itself would not see what it leads to.
             fs::create_symlink(p.string() + ".fifo", p);
         }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    struct Reader {
        const char* what;
        std::function<bool(const pc::Disk&, const fs::path&)> refuses;
    };
    const Reader readers[] = {
        {"RecordFile",
         [](const pc::Disk&, const fs::path& p) {
             pc::RecordFile file;
             return !file.open(p);
         }},
        {"ChunkFile",
         [](const pc::Disk&, const fs::path& p) {
             pc::ChunkFile file;
             return !file.open(p);
         }},
        {"TextLineReader",
         [](const pc::Disk&, const fs::path& p) {
             pc::TextLineReader reader;
             // After a refused open the reader must also give no line, and not merely report the
             // failure.
             return !reader.open(p) && !reader.next();
         }},
        {"Disk::readFile",
         [](const pc::Disk& disk, const fs::path& p) {
             // readFile looks a name up in the folder of the disk, so only the last part of the
             // path is passed. For a folder either of the two errors below will do.
             std::error_code error;
             auto content =
                 disk.readFile(p.filename().string(), pc::Drive::current, 1 << 20, error);
             return !content &&
                    (error == pc::notRegularFileError() || error == std::errc::is_a_directory);
         }},
    };
    for (const Entry& entry : entries) {
        for (const Reader& reader : readers) {
            // The folder is new for each pair, because all entries are made under the same name
            // and a second one could not be created over the first.
            TempFolder folder;
            const fs::path path = folder / "NAVAIDS.DAT";
            entry.make(path);
            pc::Disk disk(folder.path(), folder.path());
            EXPECT_EQ(inChildWithinSeconds([&] { return reader.refuses(disk, path); }), "refused")
                << reader.what << " given " << entry.what;
        }
    }
}

// The limit is inclusive: 10 bytes pass a limit of 10 and 11 do not. An empty file under a limit
// of 0 is a success with an empty string, which differs from no content at all.
TEST(OddFiles, ReadFileTakesAFileUpToItsLimitAndRefusesALargerOne) {
    struct Case {
        std::size_t length;
        std::size_t limit;
        bool taken;
    };
    const Case cases[] = {
        {0, 0, true},
        {9, 10, true},
        {10, 10, true},
        {11, 10, false},
        {pc::smallFileLimit, pc::smallFileLimit, true},
        {pc::smallFileLimit + 1, pc::smallFileLimit, false},
        {200000, std::string::npos, true}, // no limit: a whole large file
    };
    for (const Case& c : cases) {
        TempFolder folder;
        writeBytes(folder / "ROUTE.RTE", std::string(c.length, 'r'));
        pc::Disk disk(folder.path(), folder.path());
        std::error_code error;
        auto content = disk.readFile("ROUTE.RTE", pc::Drive::current, c.limit, error);
        SCOPED_TRACE(std::to_string(c.length) + " bytes, limit " + std::to_string(c.limit));
        if (c.taken) {
            EXPECT_EQ(content, std::string(c.length, 'r'));
            EXPECT_FALSE(error);
        } else {
            EXPECT_FALSE(content);
            EXPECT_EQ(error, std::errc::file_too_large);
        }
    }
    TempFolder folder;
    pc::Disk disk(folder.path(), folder.path());
    std::error_code error;
    EXPECT_FALSE(disk.readFile("MISSING.APL", pc::Drive::current, 10, error));
    // A missing file keeps its own error, so a caller can tell it from one that is too large.
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    // The small files are read with the small limit unless the caller says otherwise.
    writeBytes(folder / "BIG.APL", std::string(pc::smallFileLimit + 1, ' '));
    EXPECT_FALSE(disk.readFile("BIG.APL"));
}

TEST(OddFiles, AGigabyteFileCostsTheReadersNeitherMemoryNorLongReading) {
    TempFolder folder;
    makeSparseFile(folder / "HUGE.APL", off_t(1) << 30);
    pc::Disk disk(folder.path(), folder.path());
    const std::pair<const char*, std::function<bool()>> readers[] = {
        {"Disk::readFile",
         [&] {
             std::error_code error;
             // The limit of 128 megabytes is twice the growth allowed below, so a reader that
             // filled memory up to its limit before refusing would fail the test too.
             auto content = disk.readFile("HUGE.APL", pc::Drive::current, 128 << 20, error);
             return !content && error == std::errc::file_too_large;
         }},
        {"TextLineReader",
         [&] {
             // One line of NUL bytes without end: the reader gives up at its bound.
             pc::TextLineReader reader(80);
             // The file is regular, so the open succeeds and the refusal comes from next();
             // damaged() is asked after it because the overlong line is found by reading.
             return reader.open(folder / "HUGE.APL") && !reader.next() && reader.damaged();
         }},
    };
    for (const auto& [what, refuses] : readers) {
        EXPECT_EQ(inChildWithinSeconds([&] {
                      long before = peakMegabytes();
                      // The peak can only rise, so the difference is how far the reader pushed it
                      // up. It is taken inside the child, away from the memory other tests use in
                      // the parent.
                      return refuses() && peakMegabytes() - before < 64;
                  }),
                  "refused")
            << what;
    }
}

// Two limits are at work: maxLength cuts what is returned of a line, and the bound of 8 passed to
// the reader ends the reading. With maxLength 4, 1234567 comes back as 1234 and reading goes on,
// while the nine bytes 123456789 yield no line, not even a cut one. The line end does not count
// towards the 8, but a CR in ninth place is accepted only if LF follows.
TEST(TextLineReader, GivesUpAtALineBeyondItsBoundAndReadsNothingAfterIt) {
    struct Case {
        const char* what;
        // Where digits follow \x1a the literal is split in two, as the escape would otherwise take
        // them in.
        std::string bytes;
        std::size_t maxLength;
        std::vector<std::string> lines;
        bool damaged;
    } const cases[] = {
        {"a line of the bound", "12345678\r\nnext\r\n", 80, {"12345678", "next"}, false},
        {"a line of the bound ended by LF", "12345678\nnext", 80, {"12345678", "next"}, false},
        {"a line of the bound at the end", "ok\r\n12345678", 80, {"ok", "12345678"}, false},
        {"kept part cut, line within the bound", "1234567\r\nx\r\n", 4, {"1234", "x"}, false},
        {"one byte beyond", "123456789\r\nnext\r\n", 80, {}, true},
        {"the lines before are read", "ok\r\n\r\n123456789\r\nnext\r\n", 80, {"ok", ""}, true},
        {"a CR beyond the bound without LF", "12345678\rx\r\n", 80, {}, true},
        {"a line without end", std::string(100, 'x'), 4, {}, true},
        {"Ctrl-Z before the bound ends the data",
         "1234\x1a"
         "56789",
         80,
         {"1234"},
         false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        writeBytes(folder / "T.TXT", c.bytes);
        pc::TextLineReader reader(c.maxLength, 8);
        ASSERT_TRUE(reader.open(folder / "T.TXT")) << c.what;
        std::vector<std::string> lines;
        // An empty line is a value holding "", so it does not end this loop; only the absence of a
        // value does.
        while (auto line = reader.next())
            lines.push_back(*line);
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(reader.damaged(), c.damaged) << c.what;
        // The end is final: asking again must not pick up the text after a damaged line or after
        // Ctrl-Z.
        EXPECT_FALSE(reader.next()) << c.what;
    }
}

} // namespace
