#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Log;

// Typed key-value preferences in SQLite (WAL, synchronous=NORMAL). Every write is its own
// committed transaction unless it runs inside transaction().
//
// One row per key holding an int, a float or a text; a typed read of a key that holds another
// kind gives the fallback. Database failures never leave the store: they are logged, and a file
// that cannot be opened leaves an empty store that lives in memory for this run.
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

    // Runs fn with every write inside it in one committed transaction. Nested calls are safe: an
    // exception out of fn undoes the writes of that call only, and it goes on to the caller. A
    // write that fails inside undoes the whole outermost call.
    void transaction(const std::function<void()>& fn);

    // False when the file could not be opened and nothing of this run is kept.
    bool persistent() const { return persistent_; }

private:
    struct Db;

    template <class T, class Read>
    T read(const std::string& key, T fallback, Read&& value) const;
    void write(const std::string& what, const std::function<void(Db&)>& action);
    void endSavepoint(bool keep);
    void failed(const std::string& what, const std::exception& error) const;

    Log& log_;
    std::unique_ptr<Db> db_;
    bool persistent_ = false;
    int depth_ = 0;
    bool broken_ = false;
};

}  // namespace platform
