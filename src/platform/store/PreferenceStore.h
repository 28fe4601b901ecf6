#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class Log;

// Typed key-value preferences in SQLite (WAL, synchronous=NORMAL). Every write is its own
// committed transaction unless it runs inside transaction().
class PreferenceStore {
public:
    PreferenceStore(const std::filesystem::path& file, Log& log);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool hasKey(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();

    // Runs fn with every write inside it in one committed transaction.
    void transaction(const std::function<void()>& fn);
};

}  // namespace platform
