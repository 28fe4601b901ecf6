#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fresh.h"
#include "platform/core/Ref.h"
#include "platform/notify/Notification.h"
#include "platform/notify/NotificationName.h"

namespace platform {

// The named-notification broadcaster: one default centre per run, on a scene object named
// "Default Notification Center" made on first use (not kept across scene changes).
//
// A name nobody registered for is logged the first time it is posted; a layout save posts one
// per decoration, so later posts are only counted, and the count is logged when the centre ends.
class NotificationCenter : public Component {
public:
    static constexpr const char* OBJECT_NAME = "Default Notification Center";

    static NotificationCenter& defaultCenter();

    void addObserver(Component& observer, NotificationName name);
    void postNotification(Component* sender, NotificationName name,
                          std::optional<NotificationData> data = std::nullopt);

    size_t observerCount(NotificationName name) const;

    void onDestroy() override;

private:
    using Registered = std::unordered_map<const Component*, Ref<Component>>;
    struct Observers {
        std::vector<Ref<Component>> list;  // in registration order
        // The same by address, so a tank of decorations registers in linear time.
        Fresh<Registered> byAddress;
    };
    // Names are looked up by their text, with no string made for the look-up.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    void _unheard(const std::string& name);
    Observers& _observersOf(NotificationName name);
    static Registered& _byAddress(Observers& observers);

    std::unordered_map<std::string, Observers, TextHash, std::equal_to<>> observers_;
    std::map<std::string, int> unheard_;  // posts of each name without observers
};

}  // namespace platform
