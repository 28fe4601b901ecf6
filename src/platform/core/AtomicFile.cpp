/*
 * Fills a sibling file named after the target plus ".part", flushes it, renames it over the target
 * and flushes the folder that holds the name. The flush has to come before the rename, or a crash
 * could leave the target's name on contents that never reached the disk. Failures surface as
 * filesystem_error.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {
[[noreturn]] void fail(const std::string& what, const fs::path& file) {
    throw fs::filesystem_error(what, file, std::error_code(errno, std::generic_category()));
}

void syncPath(const fs::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) fail("cannot open to flush", path);
    int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0) fail("cannot flush to the disk", path);
}
}  // namespace

void AtomicFile::sync(const fs::path& file) {
    syncPath(file, O_RDONLY);
}

void AtomicFile::syncFolder(const fs::path& folder) {
    // A bare file name such as "save.txt" has an empty parent path, so the current folder is
    // flushed.
    syncPath(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

void AtomicFile::write(const fs::path& file, std::string_view bytes) {
    fs::path part = file;
    part += ".part";
    // What an earlier write left there goes first: a link would be written through, a pipe waited on.
    std::error_code ec;
    fs::remove(part, ec);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed by hand because the last buffered bytes go out here, and the destructor would
        // hide their failure.
        out.close();
        if (!out) fail("cannot write", part);
    }
    sync(part);
    replace(part, file);
}

void AtomicFile::replace(const fs::path& finished, const fs::path& target) {
    fs::rename(finished, target);
    syncFolder(target.parent_path());
}

}  // namespace platform
