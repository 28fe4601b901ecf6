#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// The user's pictures folder on a desktop: the XDG pictures directory of user-dirs.dirs, else
// $XDG_PICTURES_DIR, else ~/Pictures.
class PicturesFolder {
public:
    // Reads an environment variable; none when it is unset.
    using Environment = std::function<const char*(const char*)>;

    // The most user-dirs.dirs may hold.
    static constexpr std::size_t MAX_USER_DIRS_BYTES = 64 * 1024;

    // Empty when there is no home folder to start from. No environment: the process's own. A
    // user-dirs.dirs that is no regular file or too large is passed over, and refused says why.
    static std::filesystem::path find(Environment env = {}, std::string* refused = nullptr);

    // The folder a user-dirs.dirs text gives for XDG_PICTURES_DIR, with $HOME expanded; empty
    // when the text has no usable line.
    static std::filesystem::path fromUserDirs(const std::string& text, const std::filesystem::path& home);
};

}  // namespace platform
