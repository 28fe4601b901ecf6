#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace marlo {

// Where the game's assets are: a folder named by the environment variable MARLO_ASSETS, else the
// installed folder beside the executable (<prefix>/bin/marlo finds <prefix>/share/marlo), else the
// build tree's staged folder (build/marlo finds build/assets). Nothing is compiled in, so an
// installed game never reads the source tree.
class AssetFolder {
public:
    static constexpr const char* ENV = "MARLO_ASSETS";
    // The file that tells an asset folder from any other folder.
    static constexpr const char* MARKER = "Master/StringMaster.csv";

    // The folder for this executable and this value of MARLO_ASSETS (null when unset); none when
    // no candidate holds the assets, with error saying where it looked.
    static std::optional<std::filesystem::path> find(const std::filesystem::path& executable,
                                                     const char* override, std::string& error);
    // The running executable (/proc/self/exe; fallback: argv[0]).
    static std::filesystem::path runningExecutable(const char* argv0);

private:
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& executable);
    static bool holdsAssets(const std::filesystem::path& folder);
};

}  // namespace marlo
