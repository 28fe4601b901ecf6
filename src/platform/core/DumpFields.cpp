/*
 * Builds one JSON object from the registered writers, after dropping those whose owners are gone.
 */
#include "platform/core/DumpFields.h"

namespace platform {

void DumpFields::add(const std::string& name, Writer writer) {
    writers_[name] = std::move(writer);
}

nlohmann::json DumpFields::build() {
    nlohmann::json out = nlohmann::json::object();
    std::erase_if(writers_, [](const auto& entry) { return !entry.second.alive(); });
    // A copy: a writer may register another field.
    std::map<std::string, Writer> running = writers_;
    for (auto& [name, writer] : running) {
        nlohmann::json value;
        // When the call yields false the field is left out altogether, not written as null.
        if (writer(value)) out[name] = std::move(value);
    }
    return out;
}

}  // namespace platform
