#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/store/PreferenceValue.h"
#include "platform/store/Sqlite.h"

namespace platform {

// Puts other values in place of a whole preference file, so that a kill at any instant leaves
// either the old file or the new one: the old file is copied aside and its journal folded in, the
// new one is written whole beside it and reaches the disk, then one rename swaps them. Nothing
// else may have the file open meanwhile.
class PreferenceFileReplacer {
public:
    using Values = std::map<std::string, PreferenceValue>;

    // Keeps a copy of the current file (with what its journal held) as backup when there is one.
    // Throws SqliteError or std::filesystem::filesystem_error; the old file stands then.
    static void replace(const std::filesystem::path& file, const Values& values,
                        const std::filesystem::path& backup);
    // Where the new file is written before the swap.
    static std::filesystem::path staging(const std::filesystem::path& file);
    // What a replacement killed half way left beside the file: the new file before its swap and
    // a backup copy before its rename. The file itself is whole either way.
    static void removeLeftovers(const std::filesystem::path& file, const std::string& backupWhy);

private:
    static void backUp(const std::filesystem::path& file, const std::filesystem::path& backup);
    static void foldJournal(Sqlite& db);
    static void writeWhole(const std::filesystem::path& file, const Values& values);
    static void removeWithJournals(const std::filesystem::path& file);
};

}  // namespace platform
