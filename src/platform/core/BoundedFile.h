#pragma once
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Reading a file that someone other than the game may have put in place: a named pipe would
// block the open forever, a device or a link to one would never end, so only a regular file is
// read, and never more than a cap. Where no link is expected, a link is refused too.
class BoundedFile {
public:
    enum class Links { Refuse, Follow };

    struct Read {
        std::optional<std::string> bytes;  // the whole file, when it could be read
        std::string refused;               // why not, when there is a file; empty when there is none
        bool tooLarge = false;             // refused for its size alone
    };

    static Read read(const std::filesystem::path& file, std::size_t maxBytes, Links links);
    // The file opened as read opens it, for a caller that reads it in its own way: a descriptor (the
    // caller's to close) and the size; -1 with the reason in result otherwise.
    static int open(const std::filesystem::path& file, std::size_t maxBytes, Links links, Read& result,
                    std::size_t& size);
    enum class Write { Append, Replace };
    // A file the game keeps writing in a folder others can reach (its log, its unsent hits): only
    // a regular file or a new one, never through a link, without blocking on a pipe. None, with
    // the reason in `refused`, otherwise.
    static std::FILE* openToWrite(const std::filesystem::path& file, Write mode, std::string& refused);
    // Why what is there is not a regular file (a pipe, a folder, a device, a link when links are
    // refused, a link loop); none when it is one, or when nothing is there.
    static std::optional<std::string> notRegular(const std::filesystem::path& file, Links links);
};

}  // namespace platform
