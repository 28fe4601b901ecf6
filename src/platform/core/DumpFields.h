#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Callback.h"

namespace platform {

// The fields of the state dump that outside checks read, each given by the piece that owns it
// for as long as that piece lives. A piece adds its own fields where it is made; the dump is a
// loop over whatever is registered, so a new piece needs no edit anywhere else.
class DumpFields {
public:
    // Writes the field's whole value.
    using Writer = Callback<nlohmann::json&>;

    // Registers (or replaces) the writer of one field.
    void add(const std::string& name, Writer writer);
    // Every field whose owner lives, by name; writers of dead owners are dropped.
    nlohmann::json build();

private:
    std::map<std::string, Writer> writers_;
};

}  // namespace platform

// A value the piece may not have (a window's title, the music track) is written as itself, or
// as null when it is absent.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(nlohmann::json& j, const std::optional<T>& value) {
        if (value) {
            j = *value;
        } else {
            j = nullptr;
        }
    }
};
