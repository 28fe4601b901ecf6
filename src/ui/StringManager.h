#pragma once
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/StringMasterTable.h"

// The player's texts by text id, in the device language picked once per run.
class StringManager : public platform::Component {
public:
    // The run's single instance; the first call makes it and loads the table.
    static StringManager& Instance();

    // The text of `key` with "<br>" as a line break and [p1], [p2], ... filled in order.
    // An id the table lacks comes back as the id itself.
    std::string get(const std::string& key, std::span<const std::string> replace_args) const;
    std::string get(const std::string& key, const std::vector<std::string>& replace_args) const {
        return get(key, std::span<const std::string>(replace_args));
    }
    std::string get(const std::string& key, std::initializer_list<std::string> replace_args) const {
        return get(key, std::span<const std::string>(replace_args.begin(), replace_args.size()));
    }
    // At most one argument; without one the placeholders stay as written.
    std::string get(const std::string& key,
                    const std::optional<std::string>& replace_arg = std::nullopt) const;

    // "ja" or "en".
    const std::string& lang() const;

private:
    struct Statics {
        platform::Ref<StringManager> _instance;
        std::string _lang = "ja";
        StringMasterTable _stringMasterTable;
        bool loaded = false;
    };
    static Statics& statics();
    static void _setLang();
    static const std::optional<std::string>& _getStrByLang(const StringMaster& record);
};
