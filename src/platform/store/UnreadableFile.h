#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/SqliteError.h"

namespace platform {

// Telling a database file SQLite cannot read from one it merely cannot use right now, and moving
// the unreadable one out of the way with its journal, under a dated name beside it.
class UnreadableFile {
public:
    // Why the file's first bytes cannot begin an SQLite database; none for a database, an empty
    // file (a new one) or no file. Cheap, and it leaves the journal untouched, unlike an open.
    static std::optional<std::string> headerProblem(const std::filesystem::path& file);
    // Why the file or one of its journals is no regular file of its own (a pipe would hang the
    // open, a link would lead the writes elsewhere); none when each is one or is not there.
    static std::optional<std::string> notRegular(const std::filesystem::path& file);
    // Whether a failed open means the file itself is unreadable (no database, damaged, not a plain
    // file), rather than a lock, a full disk or a missing folder.
    static bool unreadable(const std::filesystem::path& file, const SqliteError& why);
    // The new name of the file, its journal renamed along; none when it cannot be moved.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);
};

}  // namespace platform
