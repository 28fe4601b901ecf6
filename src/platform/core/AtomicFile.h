#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// Files that are either wholly there or not at all, even if the program is killed while it writes:
// the bytes go to a temporary file beside the target, reach the disk, and are renamed into place.
class AtomicFile {
public:
    // Throws std::filesystem::filesystem_error; the target is then as it was.
    static void write(const std::filesystem::path& file, std::string_view bytes);
    // Renames a finished file over the target and makes the rename itself durable.
    static void replace(const std::filesystem::path& finished, const std::filesystem::path& target);
    // Flushes a file's contents to the disk.
    static void sync(const std::filesystem::path& file);

private:
    static void syncFolder(const std::filesystem::path& folder);
};

}  // namespace platform
