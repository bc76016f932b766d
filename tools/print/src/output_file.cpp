/*
 * Writes to standard output and to devices go straight through a descriptor, while other targets
 * are handed to an atomic replacement. A link is resolved first, so that the choice rests on the
 * file it names.
 */
#include "output_file.h"

#include "pc/disk.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace print {

namespace {

namespace fs = std::filesystem;

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the loop goes on with what is left; an
        // interrupted call is simply repeated.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {errno, std::generic_category()};
        // A write that takes nothing would otherwise repeat forever.
        if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::error_code writeToDevice(const fs::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return {errno, std::generic_category()};
    std::error_code written = writeAll(fd, bytes);
    // A late failure may show only at the close, but an earlier write error is the one kept.
    if (::close(fd) != 0 && !written) written = {errno, std::generic_category()};
    return written;
}

} // namespace

std::error_code writeOutput(const std::string& output, std::string_view bytes) {
    if (output == "-") return writeAll(STDOUT_FILENO, bytes);
    fs::path target = output;
    std::error_code ec;
    // Through a link the file it names is replaced, and the link kept.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec) return ec;
    }
    // A file not there yet is written new.
    fs::file_status status = fs::status(target, ec);
    // Replacing a device or a pipe by name would put an ordinary file in its place.
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status))
        return writeToDevice(target, bytes);
    if (fs::is_directory(status)) return std::make_error_code(std::errc::is_a_directory);
    return pc::replaceFileAtomically(target, bytes);
}

} // namespace print
