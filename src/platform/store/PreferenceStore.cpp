#include "platform/store/PreferenceStore.h"

namespace platform {

PreferenceStore::PreferenceStore(const std::filesystem::path&, Log&) {}
PreferenceStore::~PreferenceStore() = default;
bool PreferenceStore::hasKey(const std::string&) const { return false; }
int PreferenceStore::getInt(const std::string&, int fallback) const { return fallback; }
float PreferenceStore::getFloat(const std::string&, float fallback) const { return fallback; }
std::string PreferenceStore::getString(const std::string&, const std::string& fallback) const { return fallback; }
void PreferenceStore::setInt(const std::string&, int) {}
void PreferenceStore::setFloat(const std::string&, float) {}
void PreferenceStore::setString(const std::string&, const std::string&) {}
void PreferenceStore::deleteKey(const std::string&) {}
void PreferenceStore::deleteAll() {}
void PreferenceStore::transaction(const std::function<void()>& fn) { fn(); }

}  // namespace platform
