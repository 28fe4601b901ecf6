// One committed preference write with 50 keys in the store, against the usual mobile preference
// file (the whole map written to a new file and renamed over the old one per commit), each pair at
// the same durability:
// - a commit that survives the app being killed: the store as the game opens it (WAL with
//   synchronous=NORMAL) against the whole file renamed without fsync;
// - one that survives power loss too: the store with synchronous=FULL against the whole file
//   fsynced before the rename.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"

namespace fs = std::filesystem;

namespace {

constexpr int KEYS = 50;

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("marlo-bench-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

std::string keyName(int i) {
    return "saved_key_" + std::to_string(i);
}

class WholeFileStore {
public:
    WholeFileStore(fs::path file, bool fsync) : file_(std::move(file)), fsync_(fsync) {}

    void setFloat(const std::string& key, float value) {
        values_[key] = value;
        commit();
    }

private:
    void commit() {
        std::string xml = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
        for (const auto& [key, value] : values_) {
            xml += "    <float name=\"" + key + "\" value=\"" + std::to_string(value) + "\" />\n";
        }
        xml += "</map>\n";
        fs::path temp = file_;
        temp += ".new";
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) throw std::runtime_error("cannot write " + temp.string());
        bool ok = ::write(fd, xml.data(), xml.size()) == static_cast<ssize_t>(xml.size()) &&
                  (!fsync_ || ::fsync(fd) == 0);
        ::close(fd);
        if (!ok || ::rename(temp.c_str(), file_.c_str()) != 0)
            throw std::runtime_error("cannot commit " + file_.string());
    }

    fs::path file_;
    bool fsync_;
    std::map<std::string, float> values_;
};

// The game's store in a fresh folder, holding KEYS floats.
struct FilledStore {
    explicit FilledStore(
        platform::PreferenceFile::Durability durability = platform::PreferenceFile::Durability::AppKill)
        : store(dir.path / "prefs.db", log, durability) {
        log.setEcho(false);
        for (int i = 0; i < KEYS; ++i)
            store.setFloat(keyName(i), static_cast<float>(i));
    }
    TempDir dir;
    platform::Log log;
    platform::PreferenceStore store;
};

// The whole-file store in a fresh folder, holding KEYS floats.
struct FilledWholeFile {
    explicit FilledWholeFile(bool fsync) : store(dir.path / "prefs.xml", fsync) {
        for (int i = 0; i < KEYS; ++i)
            store.setFloat(keyName(i), static_cast<float>(i));
    }
    TempDir dir;
    WholeFileStore store;
};

template <class Store>
void writeEach(benchmark::State& state, Store& store) {
    float value = 0;
    for (auto _ : state)
        store.setFloat(keyName(7), value += 0.5f);
}

using Durability = platform::PreferenceFile::Durability;

void PreferenceStoreWrite(benchmark::State& state, Durability durability) {
    FilledStore filled(durability);
    writeEach(state, filled.store);
}
BENCHMARK_CAPTURE(PreferenceStoreWrite, SurvivingAppKill, Durability::AppKill);
BENCHMARK_CAPTURE(PreferenceStoreWrite, SurvivingPowerLoss, Durability::PowerLoss);

void WholeFileWrite(benchmark::State& state, bool fsync) {
    FilledWholeFile filled(fsync);
    writeEach(state, filled.store);
}
BENCHMARK_CAPTURE(WholeFileWrite, SurvivingAppKill, false);
BENCHMARK_CAPTURE(WholeFileWrite, SurvivingPowerLoss, true);

// The same write while another program holds the file's write lock: it waits briefly, keeps the
// value in memory, and the frame goes on.
void PreferenceStoreWriteWhileLocked(benchmark::State& state) {
    FilledStore filled;
    platform::Sqlite other(filled.dir.path / "prefs.db");
    other.exec("BEGIN IMMEDIATE");
    other.exec("INSERT OR REPLACE INTO prefs VALUES ('other_program', 1)");
    writeEach(state, filled.store);
    other.exec("ROLLBACK");
}
BENCHMARK(PreferenceStoreWriteWhileLocked)->Unit(benchmark::kMillisecond);

}  // namespace
