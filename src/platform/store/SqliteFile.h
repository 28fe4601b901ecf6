#pragma once
#include <filesystem>
#include <string>

#include "platform/store/Sqlite.h"

namespace platform {

class Context;

// A database file in the app's writable data folder. When the data folder has none yet, the
// first open copies the one shipped with the game (SHIPPED_FOLDER + name among the assets);
// with neither, it starts an empty database there and says so in the log. What is there in its
// place that is no regular file (a pipe, a link) is moved aside first.
class SqliteFile {
public:
    static constexpr const char* SHIPPED_FOLDER = "Databases/";

    // Throws SqliteError when the file cannot be opened.
    static Sqlite open(Context& ctx, const std::string& fileName);

private:
    static void setAside(Context& ctx, const std::filesystem::path& target, const std::string& why);
    static void copyShipped(Context& ctx, const std::string& fileName, const std::filesystem::path& target);
};

}  // namespace platform
