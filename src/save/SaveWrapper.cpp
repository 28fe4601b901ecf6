#include "save/SaveWrapper.h"

#include "save/Base64.h"
#include "save/DateUtil.h"
#include "save/NrbfError.h"
#include "save/NrbfReader.h"
#include "save/NrbfWriter.h"
#include "platform/core/Context.h"
#include "platform/store/PreferenceStore.h"

namespace {
platform::PreferenceStore& prefs() {
    return platform::Context::current().prefs();
}
}  // namespace

bool SaveWrapper::hasKey(const std::string& key) {
    return prefs().hasKey(key);
}

bool SaveWrapper::getBool(const std::string& key) {
    return prefs().getInt(key) == 1;
}
int SaveWrapper::getInt(const std::string& key) {
    return prefs().getInt(key);
}
float SaveWrapper::getFloat(const std::string& key) {
    return prefs().getFloat(key);
}
std::string SaveWrapper::getString(const std::string& key) {
    return prefs().getString(key);
}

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

void SaveWrapper::setDefaultBool(const std::string& key, bool val) {
    if (!hasKey(key)) setBool(key, val);
}

void SaveWrapper::setDefaultInt(const std::string& key, int val) {
    if (!hasKey(key)) setInt(key, val);
}

void SaveWrapper::setDefaultFloat(const std::string& key, float val) {
    if (!hasKey(key)) setFloat(key, val);
}

void SaveWrapper::setDefaultString(const std::string& key, const std::string& val) {
    if (!hasKey(key)) setString(key, val);
}

void SaveWrapper::incrementInt(const std::string& key) {
    attachInt(key, 1);
}
void SaveWrapper::decrementInt(const std::string& key) {
    attachInt(key, -1);
}
void SaveWrapper::attachInt(const std::string& key, int value) {
    setInt(key, getInt(key) + value);
}
void SaveWrapper::attachFloat(const std::string& key, float value) {
    setFloat(key, getFloat(key) + value);
}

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
    if (text.empty()) return std::nullopt;
    std::optional<DateTime> date = DateUtil::parseFromBinaryStr(text);
    if (!date) setAside(key, text, "not a date text");
    return date;
}

void SaveWrapper::setDate(const std::string& key, const DateTime& date) {
    setString(key, DateUtil::toBinaryStr(date));
}

std::vector<UserItem> SaveWrapper::getList(const std::string& key) {
    std::string text = getString(key);
    try {
        return deserialize(text);
    } catch (const NrbfError& e) {
        setAside(key, text, e.what());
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
    if (s.empty()) return {};
    std::optional<std::vector<uint8_t>> bytes = Base64::decode(s);
    if (!bytes) throw NrbfError("saved list is not Base64");
    return NrbfReader::read(*bytes);
}

void SaveWrapper::transaction(const std::function<void()>& fn) {
    prefs().transaction(fn);
}

// The bad text moves to the backup key in one commit, so it is reported once and never lost.
void SaveWrapper::setAside(const std::string& key, const std::string& text, const std::string& why) {
    // A key that goes bad again keeps its earlier backups: ".corrupt", ".corrupt.2", ...
    std::string backup = key + CORRUPT_SUFFIX;
    for (int n = 2; prefs().hasKey(backup); ++n)
        backup = key + CORRUPT_SUFFIX + "." + std::to_string(n);
    platform::Context::current().log().error("saved value of " + key + " unreadable (" + why +
                                             "), kept under " + backup);
    transaction([&] {
        prefs().setString(backup, text);
        prefs().deleteKey(key);
    });
}
