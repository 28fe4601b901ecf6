/*
 * Reads and writes typed values in the current context's preference store, and moves aside those
 * that cannot be used. The typed finds go through one helper that tells an absent key from one
 * holding something else; the other getters build on the finds, and dates and lists add a parse of
 * the stored text. A read can therefore change the store: a refused value is renamed to a backup
 * key, which leaves its own key free for a default or a new value.
 */
#include "save/SaveWrapper.h"

#include <sstream>

#include "platform/core/Context.h"
#include "platform/store/PreferenceStore.h"
#include "save/Base64.h"
#include "save/DateUtil.h"
#include "save/NrbfError.h"
#include "save/NrbfReader.h"
#include "save/NrbfWriter.h"

namespace {
platform::PreferenceStore& prefs() {
    return platform::Context::current().prefs();
}

// What a stored value is, for the log line that sets it aside.
std::string describe(const platform::PreferenceValue& value) {
    // Numbers are logged with their value, texts and bytes only by kind, so their contents stay
    // out of this description.
    if (const auto* i = std::get_if<int64_t>(&value)) return "the whole number " + std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return "the real number " + std::to_string(*d);
    return std::holds_alternative<std::string>(value) ? "a text" : "bytes";
}
}  // namespace

// The typed read has already run when this is called; an empty result alone does not say why. The
// second lookup decides: no entry means absent, an entry means the wrong kind or range. With 5
// stored, findString logs "the whole number 5, not a text", moves the 5 away and returns none. The
// description is built before the rename, while the stored pointer is still in use.
template <class T>
std::optional<T> SaveWrapper::readable(const std::string& key, std::optional<T> value, const char* kind) {
    if (value) return value;
    if (const platform::PreferenceValue* stored = prefs().find(key))
        setAside(key, describe(*stored) + ", not " + kind);
    return std::nullopt;
}

bool SaveWrapper::hasKey(const std::string& key) {
    return prefs().hasKey(key);
}

std::optional<int> SaveWrapper::findInt(const std::string& key) {
    return readable(key, prefs().intValue(key), "an int");
}
std::optional<float> SaveWrapper::findFloat(const std::string& key) {
    return readable(key, prefs().floatValue(key), "a float");
}
std::optional<std::string> SaveWrapper::findString(const std::string& key) {
    return readable(key, prefs().stringValue(key), "a text");
}

// The test asks for a value inside the range, not outside it, so NaN, which fails both
// comparisons, is set aside too.
std::optional<float> SaveWrapper::findFloatIn(const std::string& key, float min, float max) {
    std::optional<float> value = findFloat(key);
    if (!value || (*value >= min && *value <= max)) return value;
    std::ostringstream range;
    range << ", outside " << min << " to " << max;
    // The lookup can be dereferenced because findFloat has just returned a value for this key.
    setAside(key, describe(*prefs().find(key)) + range.str());
    return std::nullopt;
}

bool SaveWrapper::getBool(const std::string& key) {
    // An empty optional never equals 1, so an absent flag is false, and so is a stored 2.
    return findInt(key) == 1;
}
int SaveWrapper::getInt(const std::string& key) {
    return findInt(key).value_or(0);
}
float SaveWrapper::getFloat(const std::string& key) {
    return findFloat(key).value_or(0.0f);
}
std::string SaveWrapper::getString(const std::string& key) {
    return findString(key).value_or("");
}

// The order matters: storing the default first also moves an unreadable value out of the way, so
// the read that follows finds the default.
bool SaveWrapper::getBool(const std::string& key, bool val) {
    setDefaultBool(key, val);
    return getBool(key);
}

int SaveWrapper::getInt(const std::string& key, int val) {
    setDefaultInt(key, val);
    return getInt(key);
}

float SaveWrapper::getFloat(const std::string& key, float val) {
    setDefaultFloat(key, val);
    return getFloat(key);
}

std::string SaveWrapper::getString(const std::string& key, const std::string& val) {
    setDefaultString(key, val);
    return getString(key);
}

// Flags share the int kind, so the int getters see them as 1 or 0.
void SaveWrapper::setBool(const std::string& key, bool flag) {
    prefs().setInt(key, flag ? 1 : 0);
}
void SaveWrapper::setInt(const std::string& key, int value) {
    prefs().setInt(key, value);
}
void SaveWrapper::setFloat(const std::string& key, float value) {
    prefs().setFloat(key, value);
}
void SaveWrapper::setString(const std::string& key, const std::string& value) {
    prefs().setString(key, value);
}

// Tests for any readable int, not for 0 or 1: a stored 2 stays and reads as false.
void SaveWrapper::setDefaultBool(const std::string& key, bool val) {
    if (!findInt(key)) setBool(key, val);
}

// With a text under key and a default of 3, findInt moves the text to the backup key and reports
// none, and the 3 is then stored under key.
void SaveWrapper::setDefaultInt(const std::string& key, int val) {
    if (!findInt(key)) setInt(key, val);
}

void SaveWrapper::setDefaultFloat(const std::string& key, float val) {
    if (!findFloat(key)) setFloat(key, val);
}

void SaveWrapper::setDefaultString(const std::string& key, const std::string& val) {
    if (!findString(key)) setString(key, val);
}

void SaveWrapper::incrementInt(const std::string& key) {
    attachInt(key, 1);
}
void SaveWrapper::decrementInt(const std::string& key) {
    attachInt(key, -1);
}
// For example, 2147483647 plus 1 gives -2147483648, and a value of -1 becomes 4294967295, whose
// addition takes one away. An unreadable value is set aside by the read, so counting restarts from
// 0. The read and the write are separate store calls; a caller that needs several changes to land
// together wraps them in transaction.
void SaveWrapper::attachInt(const std::string& key, int value) {
    // Unsigned arithmetic wraps round where a signed overflow would be undefined.
    setInt(key, static_cast<int>(static_cast<uint32_t>(getInt(key)) + static_cast<uint32_t>(value)));
}
void SaveWrapper::attachFloat(const std::string& key, float value) {
    setFloat(key, getFloat(key) + value);
}

// Backups of the key have names of their own and are not deleted along with it.
void SaveWrapper::deleteKey(const std::string& key) {
    platform::Context::current().log().error("!!! Delete Key !!!");
    prefs().deleteKey(key);
}

void SaveWrapper::deleteAll() {
    platform::Context::current().log().error("!!! Delete All !!!");
    prefs().deleteAll();
}

std::optional<DateTime> SaveWrapper::getDate(const std::string& key) {
    std::string text = getString(key);
    // Covers an absent key, a stored empty text and a value of another kind, which findString has
    // already set aside, so none of these is reported here.
    if (text.empty()) return std::nullopt;
    std::optional<DateTime> date = DateUtil::parseFromBinaryStr(text);
    if (!date) setAside(key, "not a date text");
    return date;
}

void SaveWrapper::setDate(const std::string& key, const DateTime& date) {
    setString(key, DateUtil::toBinaryStr(date));
}

// Bad Base64 and a refused graph both arrive as NrbfError, so one handler covers them. The text
// stays under the backup key, and a later setList writes to the freed key without touching it.
std::vector<UserItem> SaveWrapper::getList(const std::string& key) {
    std::string text = getString(key);
    try {
        return deserialize(text);
    } catch (const NrbfError& e) {
        setAside(key, e.what());
        return {};
    }
}

void SaveWrapper::setList(const std::string& key, const std::vector<UserItem>& list) {
    setString(key, serialize(list));
}

std::string SaveWrapper::serialize(const std::vector<UserItem>& list) {
    return Base64::encode(NrbfWriter::write(list));
}

std::vector<UserItem> SaveWrapper::deserialize(const std::string& s) {
    // getList passes the empty text for an absent key, so it has to mean no items here and not an
    // unreadable list.
    if (s.empty()) return {};
    std::optional<std::vector<uint8_t>> bytes = Base64::decode(s);
    if (!bytes) throw NrbfError("saved list is not Base64");
    return NrbfReader::read(*bytes);
}

// Finds and getters called inside fn may write as well, since they can set a value aside.
void SaveWrapper::transaction(const std::function<void()>& fn) {
    prefs().transaction(fn);
}

// The bad value moves to the backup key in one commit, as it was stored, so it is reported once
// and kept for a look later.
void SaveWrapper::setAside(const std::string& key, const std::string& why) {
    // Chosen before logging, so the log line names the key the value really goes to.
    std::string backup = backupKey(key);
    platform::Context::current().log().error("saved value of " + key + " unreadable (" + why +
                                             "), kept under " + backup);
    prefs().renameKey(key, backup);
}

// The first free one of ".corrupt", ".corrupt.2", ...; when all are taken, the last.
std::string SaveWrapper::backupKey(const std::string& key) {
    // With only ".corrupt" taken, n = 2 picks ".corrupt.2" and the next test finds it free. With
    // all three taken, n = 3 picks ".corrupt.3" and the loop ends without testing it, so the
    // rename lands on a key in use.
    std::string backup = key + CORRUPT_SUFFIX;
    for (int n = 2; n <= MAX_BACKUPS && prefs().hasKey(backup); ++n)
        backup = key + CORRUPT_SUFFIX + "." + std::to_string(n);
    return backup;
}
