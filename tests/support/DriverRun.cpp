/*
 * Gives each DriverRun its own temporary folder, starts the game on it through a shell and turns
 * what it prints into JSON values. script() may be called several times on the same data, while
 * presetPrefs() creates the prefs table itself and so belongs before the first run.
 */
#include "support/DriverRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/store/Sqlite.h"

namespace marlo::test {

namespace fs = std::filesystem;

DriverRun::DriverRun() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("marlo-driver-" + std::to_string(rd()) + std::to_string(rd()));
    data_ = dir_ / "data";
    home_ = dir_ / "home";
    fs::create_directories(data_);
    fs::create_directories(home_);
}

DriverRun::~DriverRun() {
    // With an error code, a failed remove_all() does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

DriverRun::Output DriverRun::script(const std::string& text, const std::string& options) {
    fs::path scriptFile = dir_ / "script.txt", errFile = dir_ / "stderr.txt";
    std::ofstream(scriptFile) << text;
    // Both XDG variables are unset, so that they cannot lead the game out of the HOME given here.
    // stderr goes to a file because popen() reads only stdout.
    std::string command = "env -u XDG_CONFIG_HOME -u XDG_PICTURES_DIR HOME='" + home_.string() + "' " +
                          prefix_ + std::string(MARLO_EXE) + " --headless --script '" + scriptFile.string() +
                          "' --data-dir '" + data_.string() + "' " + options + " 2>'" + errFile.string() +
                          "'";
    Output out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::string all;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        all.append(buffer, n);
    // The output has been read to its end by now, so the game cannot be stuck on a full pipe while
    // pclose() waits.
    int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        // Exceptions are off: a line that is not JSON becomes a discarded value and keeps its
        // place.
        if (!line.empty()) out.lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    std::ifstream err(errFile);
    out.stderrText.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return out;
}

std::vector<fs::path> DriverRun::dataFiles(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(data_)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

void DriverRun::presetPrefs(const std::string& rows) const {
    platform::Sqlite db(data_ / "prefs.db");
    db.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    db.exec("INSERT INTO prefs VALUES " + rows);
}

}  // namespace marlo::test
