/*
 * Looks up texts by id in the current language and fills in their placeholders. The instance,
 * table and language live in the context's statics, not in the component, so Instance must have
 * run once before a lookup can find anything. get falls back to the id when the row or its text in
 * that language is absent.
 */
#include "ui/StringManager.h"

#include "platform/core/Context.h"

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

StringManager::Statics& StringManager::statics() {
    return platform::Context::current().statics<Statics>();
}

StringManager& StringManager::Instance() {
    Statics& s = statics();
    if (s._instance) return *s._instance;
    auto& scene = platform::Context::current().scene();
    platform::SceneObject& obj = scene.create("StringManager");
    s._instance = &obj.add<StringManager>();
    scene.keepAcrossScenes(obj);
    // Should the object ever be destroyed, its successor keeps the table and the language.
    if (!s.loaded) {
        s._stringMasterTable.Load();
        _setLang();
        s.loaded = true;
    }
    return *s._instance;
}

std::string StringManager::get(const std::string& key, std::span<const std::string> replace_args) const {
    const std::optional<std::string>& found = _getStrByLang(statics()._stringMasterTable.get(key));
    if (!found) return key;
    std::string text = *found;
    // Done before the arguments go in, so a "<br>" inside an argument stays as written.
    replaceAll(text, "<br>", "\n");
    for (size_t i = 0; i < replace_args.size(); ++i) {
        // Placeholders count from 1: replace_args[0] fills every "[p1]". Those without an argument
        // remain in the text.
        replaceAll(text, "[p" + std::to_string(i + 1) + "]", replace_args[i]);
    }
    return text;
}

std::string StringManager::get(const std::string& key, const std::optional<std::string>& replace_arg) const {
    if (!replace_arg) return get(key, std::span<const std::string>());
    // Views the one argument as a span of length 1, without copying it.
    return get(key, std::span<const std::string>(&*replace_arg, 1));
}

const std::string& StringManager::lang() const {
    return statics()._lang;
}

void StringManager::_setLang() {
    auto& ctx = platform::Context::current();
    statics()._lang = ctx.device().japanese() ? "ja" : "en";
}

// Returns a reference into the given record, so it is valid only as long as that record is.
const std::optional<std::string>& StringManager::_getStrByLang(const StringMaster& record) {
    return statics()._lang == "ja" ? record.ja : record.en;
}
