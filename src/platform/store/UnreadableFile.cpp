/*
 * Judges a database file by its size, first bytes, file type and SQLite result code, and renames
 * one that has to go. The checks change nothing on disk: they give a reason or a verdict, and the
 * caller then decides whether to call moveAside, as SqliteFile does after notRegular.
 */
#include "platform/store/UnreadableFile.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <ctime>
#include <fstream>

#include "platform/core/BoundedFile.h"
#include "platform/core/DatedPath.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
constexpr char MAGIC[] = "SQLite format 3";  // with its terminating zero: the first 16 bytes
constexpr std::size_t HEADER_SIZE = 100;
}  // namespace

std::optional<std::string> UnreadableFile::headerProblem(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0) return std::nullopt;
    if (size < HEADER_SIZE) return "it is cut short: " + std::to_string(size) + " bytes";
    std::array<char, sizeof MAGIC> head{};
    std::ifstream(file, std::ios::binary).read(head.data(), head.size());
    if (std::memcmp(head.data(), MAGIC, sizeof MAGIC) != 0) return std::string("it is not a database");
    return std::nullopt;
}

std::optional<std::string> UnreadableFile::notRegular(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path each = file.string() + suffix;
        if (auto why = BoundedFile::notRegular(each, BoundedFile::Links::Refuse))
            return *suffix ? each.filename().string() + ": " + *why : *why;
    }
    return std::nullopt;
}

bool UnreadableFile::unreadable(const fs::path& file, const SqliteError& why) {
    // Extended result codes keep the primary code in their low byte: 526 & 0xFF gives 14,
    // SQLITE_CANTOPEN.
    const int primary = why.code() & 0xFF;
    std::error_code ec;
    // SQLITE_CANTOPEN also comes from a missing folder, so a file that is not there is ruled out
    // first.
    if (!fs::exists(file, ec)) return false;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN ||
           !fs::is_regular_file(file, ec);
}

std::optional<fs::path> UnreadableFile::moveAside(const fs::path& file) {
    const fs::path copy = DatedPath::beside(file, "unreadable", std::time(nullptr));
    std::error_code ec;
    fs::rename(file, copy, ec);
    if (ec) return std::nullopt;
    // The journals follow once the database itself has moved, so a refused rename leaves the set
    // together. They keep their suffixes because SQLite finds them by the database's name; one
    // that is absent is simply skipped.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::error_code missing;
        fs::rename(file.string() + journal, copy.string() + journal, missing);
    }
    return copy;
}

}  // namespace platform
