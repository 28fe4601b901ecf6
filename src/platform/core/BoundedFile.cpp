/*
 * Opens a file first and judges the descriptor with fstat, so the check and the later reads or
 * writes concern the same file even if the path is swapped in between. Reading passes two limits:
 * open refuses by kind and size, then readAll counts again as the bytes arrive. Refusals are
 * phrases about the file, and on reading a missing file leaves the phrase empty. Writing has an
 * open of its own and looks at the path again only to explain a failure.
 */
#include "platform/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/OwnedFd.h"

namespace platform {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    // Seen only through lstat; stat and fstat describe what a link points to.
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

// "a folder" becomes "it is a folder", while "not a regular file" already reads as a reason and
// stays as it is.
std::string isWhat(const char* kind) {
    std::string what = kind;
    return what.rfind("not ", 0) == 0 ? what : "it is " + what;
}

// Without blocking on a pipe; the caller refuses anything that is not a regular file anyway.
int openForReading(const std::filesystem::path& file, BoundedFile::Links links, std::string& refused) {
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == BoundedFile::Links::Refuse) flags |= O_NOFOLLOW;
    int fd = ::open(file.c_str(), flags);
    // A missing file returns -1 with refused left empty, which is how a caller tells it from a
    // refusal.
    if (fd >= 0 || errno == ENOENT) return fd;
    // With O_NOFOLLOW a link at the end of the path fails with ELOOP; without it the same code
    // means too many links were followed.
    if (errno == ELOOP) {
        refused =
            links == BoundedFile::Links::Refuse ? "it is a symbolic link" : "its links go round in a loop";
    } else {
        refused = std::string("it cannot be opened: ") + std::strerror(errno);
    }
    return fd;
}

// The size found before reading is only a hint (the file may grow or shrink), but it spares the
// string's doublings for a file that stays as it was.
std::optional<std::string> readAll(int fd, std::size_t sizeHint, std::size_t maxBytes,
                                   BoundedFile::Read& result) {
    std::string& refused = result.refused;
    std::string bytes;
    // open has held this hint against maxBytes, so no more than the cap is set aside up front.
    bytes.reserve(sizeHint);
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal cut the read short before any byte came, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            refused = std::string("it cannot be read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) return bytes;
        // Tested before appending, so the string never outgrows the cap. With a cap of 20000,
        // reads of 16384 and 3616 bytes pass, and one byte more refuses the file.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            refused = "it is larger than " + std::to_string(maxBytes) + " bytes";
            result.tooLarge = true;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

BoundedFile::Read BoundedFile::read(const std::filesystem::path& file, std::size_t maxBytes, Links links) {
    Read result;
    std::size_t size = 0;
    OwnedFd fd(open(file, maxBytes, links, result, size));
    // The size may change while it is read; the cap holds all the same.
    if (fd.get() >= 0) result.bytes = readAll(fd.get(), size, maxBytes, result);
    return result;
}

int BoundedFile::open(const std::filesystem::path& file, std::size_t maxBytes, Links links, Read& result,
                      std::size_t& size) {
    int fd = openForReading(file, links, result.refused);
    if (fd < 0) return fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.refused = std::string("it cannot be examined: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        result.refused = isWhat(kindOf(st.st_mode));
    } else if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        result.refused = "it is larger than " + std::to_string(maxBytes) + " bytes";
        result.tooLarge = true;
    } else {
        // Set only on success; a refusal leaves the caller's size as it was.
        size = static_cast<std::size_t>(st.st_size);
        return fd;
    }
    ::close(fd);
    return -1;
}

// Opens without O_TRUNC, since nothing may be emptied before fstat has shown a regular file;
// Replace empties it afterwards with ftruncate. Both modes then write at the end of the file.
std::FILE* BoundedFile::openToWrite(const std::filesystem::path& file, Write mode, std::string& refused) {
    // A pipe with no reader fails at once here instead of blocking; one with a reader is refused below.
    int fd = ::open(file.c_str(),
                    O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        // Built before notRegular runs, because its lstat may overwrite errno. A pipe with no
        // reader is then reported as a named pipe, not by the bare error of the open.
        const std::string why = std::string("it cannot be opened: ") + std::strerror(errno);
        refused = notRegular(file, Links::Refuse).value_or(why);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        refused = isWhat(kindOf(st.st_mode));
        ::close(fd);
        return nullptr;
    }
    if (mode == Write::Replace && ::ftruncate(fd, 0) != 0) {
        refused = std::string("it cannot be emptied: ") + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    // Once this succeeds the stream owns the descriptor and fclose closes it; on failure it is
    // still ours to close.
    std::FILE* opened = ::fdopen(fd, "a");
    if (!opened) {
        refused = std::string("it cannot be opened: ") + std::strerror(errno);
        ::close(fd);
    }
    return opened;
}

std::optional<std::string> BoundedFile::notRegular(const std::filesystem::path& file, Links links) {
    struct stat st {};
    int rc = links == Links::Refuse ? ::lstat(file.c_str(), &st) : ::stat(file.c_str(), &st);
    if (rc != 0) {
        // When links are followed, a link whose target is gone also ends here and counts as
        // nothing there.
        if (errno == ENOENT) return std::nullopt;
        if (errno == ELOOP) return std::string("its links go round in a loop");
        return std::string("it cannot be examined: ") + std::strerror(errno);
    }
    if (S_ISREG(st.st_mode)) return std::nullopt;
    return isWhat(kindOf(st.st_mode));
}

}  // namespace platform
