#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace marlo::test {

// Runs the real `marlo --headless --script` in a fresh data folder and collects its output.
class DriverRun {
public:
    struct Output {
        int status = -1;
        std::vector<nlohmann::json> lines;
        std::string stderrText;
    };

    DriverRun();
    ~DriverRun();

    Output script(const std::string& text,
                  const std::string& options = "--now 2026-01-01T00:00:00Z --tz-offset 0");
    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    // Words put before the game's command, e.g. to run it as another user.
    void setCommandPrefix(const std::string& prefix) { prefix_ = prefix; }
    const std::filesystem::path& dataDir() const { return data_; }
    // Files of the data folder whose names start with prefix.
    std::vector<std::filesystem::path> dataFiles(const std::string& prefix) const;
    // Saved rows that another program (or an older build) left, written before the game starts:
    // "('key', value), ..." into a new store.
    void presetPrefs(const std::string& rows) const;
    // The game's home folder: a fresh one of the run, so that what the game keeps for the user
    // (shared pictures) stays out of the real one.
    const std::filesystem::path& home() const { return home_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path data_;
    std::filesystem::path home_;
    std::string prefix_;
};

}  // namespace marlo::test
