#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "save/DateTime.h"
#include "save/UserItem.h"

// Typed saved values by key, on the current run's preference store. Every write commits at once,
// so nothing is lost when the app is killed. A saved value that cannot be what its key holds (of
// another kind, out of its type's range, a date or list text that does not parse) is logged, kept
// under the key + CORRUPT_SUFFIX and read as absent.
class SaveWrapper {
public:
    static inline const std::string CORRUPT_SUFFIX{".corrupt"};
    // Backups kept of one key: ".corrupt", ".corrupt.2", ...; the newest replaces the last one.
    static constexpr int MAX_BACKUPS = 3;

    static bool hasKey(const std::string& key);

    // The stored value, or none when absent or unreadable (then set aside).
    static std::optional<int> findInt(const std::string& key);
    static std::optional<float> findFloat(const std::string& key);
    static std::optional<std::string> findString(const std::string& key);
    // A float outside [min, max] means nothing either: it is set aside like one of another kind.
    static std::optional<float> findFloatIn(const std::string& key, float min, float max);

    // Absent keys read 0, 0.0, the empty text; a bool is true only when the stored int is 1.
    static bool getBool(const std::string& key);
    static int getInt(const std::string& key);
    static float getFloat(const std::string& key);
    static std::string getString(const std::string& key);

    // The default is stored first when the key is absent, then the stored value is read.
    static bool getBool(const std::string& key, bool val);
    static int getInt(const std::string& key, int val);
    static float getFloat(const std::string& key, float val);
    static std::string getString(const std::string& key, const std::string& val);

    static void setBool(const std::string& key, bool flag);
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);

    // Write only when the key is absent (or unreadable); a readable value is left as it is.
    static void setDefaultBool(const std::string& key, bool val);
    static void setDefaultInt(const std::string& key, int val);
    static void setDefaultFloat(const std::string& key, float val);
    static void setDefaultString(const std::string& key, const std::string& val);

    // Stored value (0 when absent) changed and written back; no clamping (an int wraps round).
    static void incrementInt(const std::string& key);
    static void decrementInt(const std::string& key);
    static void attachInt(const std::string& key, int value);
    static void attachFloat(const std::string& key, float value);

    static void deleteKey(const std::string& key);
    static void deleteAll();

    // The saved moment under key; none when absent, empty or not a date text.
    static std::optional<DateTime> getDate(const std::string& key);
    static void setDate(const std::string& key, const DateTime& date);

    // The saved user item list; empty when absent, empty or not a list text.
    static std::vector<UserItem> getList(const std::string& key);
    static void setList(const std::string& key, const std::vector<UserItem>& list);
    static std::string serialize(const std::vector<UserItem>& list);
    // Throws NrbfError when the text is not Base64 of the list graph; the empty text is no items.
    static std::vector<UserItem> deserialize(const std::string& s);

    // Every write inside fn lands in one commit, or none does.
    static void transaction(const std::function<void()>& fn);

private:
    // The typed read's value; a present value that it refused is set aside.
    template <class T>
    static std::optional<T> readable(const std::string& key, std::optional<T> value, const char* kind);
    static void setAside(const std::string& key, const std::string& why);
    static std::string backupKey(const std::string& key);
};
