/*
 * Loads the settings once per context, lays the user's file over the shipped ones and answers
 * typed lookups. load() reads the shipped text, then overlay() checks the user's text in stages
 * before it merges. A file that fails as a whole changes nothing, while single keys refused for
 * their meaning are reported one by one. The lookups give a fallback or an empty text instead of
 * throwing.
 */
#include "core/AppConfig.h"

#include "core/ConfigDepthCheck.h"
#include "core/ConfigMeaning.h"
#include "platform/core/BoundedFile.h"
#include "platform/core/Context.h"

namespace {
// The flag is separate from the config because a load that found no settings still counts as done.
struct Slot {
    bool loaded = false;
    AppConfig config;
};

nlohmann::json parseOrEmpty(const std::string& text, const std::string& what, platform::Log& log) {
    // With exceptions turned off, bad JSON gives a discarded value, which is no object either, so
    // both cases end in the same log line.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) return parsed;
    log.error("config " + what + " is not a JSON object; ignored");
    return nlohmann::json::object();
}

const char* typeName(const nlohmann::json& v) {
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a text";
    if (v.is_boolean()) return "true or false";
    if (v.is_object()) return "an object";
    if (v.is_array()) return "a list";
    return "null";
}

bool sameType(const nlohmann::json& a, const nlohmann::json& b) {
    // The library has separate types for signed, unsigned and floating numbers. They count as one
    // here, so a shipped 1 may be replaced by 1.5 or -1.
    return a.is_number() ? b.is_number() : a.type() == b.type();
}

// The first key of the user's object whose value is not of the shipped value's type, as a path.
std::optional<std::string> mistyped(const nlohmann::json& shipped, const nlohmann::json& user,
                                    const std::string& path) {
    for (const auto& [key, value] : user.items()) {
        auto it = shipped.find(key);
        // A key the shipped settings lack has no type to compare with and passes this check.
        if (it == shipped.end()) continue;
        // A null is refused here for a shipped number, text or object. Otherwise the merge patch
        // would take it as an order to remove the key.
        if (!sameType(*it, value)) return path + key + " must be " + typeName(*it);
        if (value.is_object()) {
            // The path grows with each level, so a wrong value two levels down is reported like
            // "outer.inner must be a number". Lists are compared only as lists, not by their
            // elements.
            if (auto inner = mistyped(*it, value, path + key + ".")) return inner;
        }
    }
    return std::nullopt;
}

// Only a regular file of the data folder itself, not a link to one elsewhere.
std::optional<std::string> readUserFile(const std::filesystem::path& file, platform::Log& log) {
    auto read = platform::BoundedFile::read(file, AppConfig::MAX_USER_FILE_BYTES,
                                            platform::BoundedFile::Links::Refuse);
    if (!read.refused.empty()) {
        std::string why = read.tooLarge ? "larger than 64 KiB" : read.refused;
        log.error(AppConfig::USER_FILE + " refused (" + why + "); the shipped settings stand");
    }
    return read.bytes;
}
}  // namespace

const AppConfig& AppConfig::get() {
    auto& slot = platform::Context::current().statics<Slot>();
    if (!slot.loaded) {
        slot.config = load();
        slot.loaded = true;
    }
    return slot.config;
}

AppConfig AppConfig::load() {
    platform::Context& ctx = platform::Context::current();
    AppConfig config;
    if (auto shipped = ctx.resources().loadText("config/app")) {
        config.values_ = parseOrEmpty(*shipped, "config/app.json", ctx.log());
    } else {
        ctx.log().error("config/app.json is missing");
    }
    if (auto user = readUserFile(ctx.device().dataFolder / USER_FILE, ctx.log())) {
        std::vector<std::string> keys;
        // A returned reason means the whole file was refused and values was left as it was; keys
        // is filled only when the file was otherwise accepted.
        if (auto refused = overlay(config.values_, *user, &keys))
            ctx.log().error(USER_FILE + " refused (" + *refused + "); the shipped settings stand");
        for (const std::string& key : keys)
            ctx.log().error(USER_FILE + ": " + key + " refused; the shipped value stands");
    }
    return config;
}

std::optional<std::string> AppConfig::overlay(nlohmann::json& values, std::string_view userText,
                                              std::vector<std::string>* refusedKeys) {
    if (userText.size() > MAX_USER_FILE_BYTES) return "larger than 64 KiB";
    // Checked before the document is built: its depth would otherwise be the merge's recursion.
    if (auto bad = ConfigDepthCheck::check(userText, MAX_DEPTH)) return bad;
    nlohmann::json user = nlohmann::json::parse(userText);
    if (!user.is_object()) return std::string("not a JSON object");
    if (auto bad = mistyped(values, user, "")) return bad;
    // Has to run before the merge, while values still holds the shipped settings alone.
    std::vector<std::string> meaningless = ConfigMeaning::refuse(user, values);
    if (refusedKeys) *refusedKeys = std::move(meaningless);
    // Objects are merged key by key, but a list is replaced whole: {"a":{"x":1,"y":2}} patched
    // with {"a":{"y":3}} keeps x at 1.
    values.merge_patch(user);
    return std::nullopt;
}

std::string AppConfig::text(const std::string& key) const {
    auto it = values_.find(key);
    // Nothing is converted: a number under this key gives an empty text, the same as a missing
    // key.
    return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double AppConfig::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    // Whole numbers are accepted too and come back as double.
    return it != values_.end() && it->is_number() ? it->get<double>() : fallback;
}

bool AppConfig::flag(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string AppConfig::textAt(std::initializer_list<std::string_view> path) const {
    const nlohmann::json* at = &values_;
    for (std::string_view key : path) {
        // Stops when a step would lead into something that is no object. With {"a":{"b":"x"}}, the
        // path a, b gives "x", while a alone or a, b, c gives an empty text.
        if (!at->is_object()) return {};
        auto it = at->find(key);
        if (it == at->end()) return {};
        at = &*it;
    }
    return at->is_string() ? at->get<std::string>() : std::string();
}
