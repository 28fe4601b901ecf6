#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace platform {

// A one-line answer that is slow to find, kept in a file from one start to the next beside an
// identity of what it depends on: it is read back only for the same identity, and only from a
// file of this kind and version.
class KeptAnswer {
public:
    KeptAnswer(std::filesystem::path file, std::string version)
        : file_(std::move(file)), version_(std::move(version)) {}

    // None when the file is missing, unreadable, damaged, of another kind, or for another identity.
    std::optional<std::string> read(const std::string& identity) const;
    // Best effort: a folder that cannot be written only costs the next start the search.
    void write(const std::string& identity, const std::string& answer) const;

    // The text with its line breaks turned into spaces.
    static std::string oneLine(std::string text);
    // "NAME=value;" for each of these environment variables (an unset one with no value), for an
    // identity.
    static std::string variables(std::initializer_list<const char*> names);
    // "size@time" of a file or folder, for an identity; "none" when it is not there.
    static std::string stamp(const std::filesystem::path& path);

private:
    std::filesystem::path file_;
    std::string version_;
};

}  // namespace platform
