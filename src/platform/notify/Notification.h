#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>

namespace platform {

class Component;

using NotificationData = std::map<std::string, std::any>;

// One posted notification. Payload values are read by key and cast to the agreed type;
// a missing key (or a value of another type) reads as none.
struct Notification {
    Component* sender = nullptr;
    std::string name;
    std::optional<NotificationData> data;

    template <class T>
    std::optional<T> get(const std::string& key) const {
        if (!data) return std::nullopt;
        auto it = data->find(key);
        if (it == data->end()) return std::nullopt;
        if (const T* v = std::any_cast<T>(&it->second)) return *v;
        return std::nullopt;
    }
};

}  // namespace platform
