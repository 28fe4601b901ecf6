/*
 * Delivers named notifications to the components registered for them. For each name the centre
 * keeps a list of weak references, which sets the order of delivery, and an index by address,
 * which finds repeated registrations without a search. Destroyed observers stay in both until a
 * post of that name comes across them and sweeps them out. Posts to names that were never
 * registered are counted and logged.
 */
#include "platform/notify/NotificationCenter.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/core/Fault.h"

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter() {
    Context& ctx = Context::current();
    // The context holds only a weak reference, so once the centre is destroyed the next call
    // creates a new one.
    if (auto* center = ctx.defaultNotificationCenter.get()) return *center;
    SceneObject& obj = ctx.scene().create(OBJECT_NAME);
    auto& center = obj.add<NotificationCenter>();
    ctx.defaultNotificationCenter = Ref<NotificationCenter>(&center);
    return center;
}

void NotificationCenter::addObserver(Component& observer, NotificationName notification) {
    if (notification.text().empty()) {
        context().log().error("Null name specified for notification in AddObserver.");
        return;
    }
    Observers& observers = _observersOf(notification);
    Ref<Component> ref(&observer);
    auto [known, first] = _byAddress(observers).try_emplace(&observer, ref);
    // A destroyed observer's address may hold a new component now.
    if (!first) {
        // The same live component registered twice keeps its single place in the list.
        if (known->second == ref) return;
        known->second = ref;
    }
    observers.list.push_back(ref);
}

NotificationCenter::Observers& NotificationCenter::_observersOf(NotificationName name) {
    auto it = observers_.find(name.text());
    // The string key is built only for a name that is not in the map yet.
    if (it == observers_.end()) it = observers_.try_emplace(name.str()).first;
    return it->second;
}

// Rebuilt from the list when empty: a copy of the centre starts without it.
NotificationCenter::Registered& NotificationCenter::_byAddress(Observers& observers) {
    Registered& registered = *observers.byAddress;
    if (!registered.empty()) return registered;
    for (const Ref<Component>& r : observers.list)
        if (r) registered[r.get()] = r;
    return registered;
}

void NotificationCenter::postNotification(Component* sender, NotificationName notification,
                                          std::optional<NotificationData> data) {
    const std::string name = notification.str();
    if (name.empty()) {
        context().log().error("Null name sent to PostNotification.");
        return;
    }
    auto it = observers_.find(name);
    if (it == observers_.end()) {
        _unheard(name);
        return;
    }
    Notification n{sender, name, std::move(data)};
    bool sawDead = false;
    Observers& observers = it->second;
    auto& list = observers.list;
    // Walks by index and reads the size every round, because a handler that adds an observer makes
    // the list grow; the newcomer then gets this notification too.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* observer = list[i].get();
        if (!observer) {
            sawDead = true;
            continue;
        }
        // Every component of the observer's object that handles the name, in component order.
        SceneObject& obj = observer->object();
        // Delivery goes to the whole object, so two of its components registered for one name make
        // each matching handler run twice.
        for (size_t k = 0; k < obj.components().size(); ++k) {
            Component& c = *obj.components()[k];
            if (c.handlesName(name)) Fault::guard(c, name.c_str(), [&] { c.deliver(n); });
        }
    }
    if (!sawDead) return;
    // Done after the loop, as erasing inside it would shift the entries being walked. List and
    // index are swept together so that they keep agreeing.
    std::erase_if(list, [](const Ref<Component>& r) { return !r; });
    std::erase_if(*observers.byAddress, [](const auto& entry) { return !entry.second; });
}

void NotificationCenter::_unheard(const std::string& name) {
    // The old count is compared, so only the first post is logged here; five posts give one line
    // now and a total of 5 in onDestroy().
    if (unheard_[name]++ == 0)
        context().log().info("Notify request sent to " + name + " that has no observers.");
}

void NotificationCenter::onDestroy() {
    for (const auto& [name, posts] : unheard_)
        if (posts > 1)
            context().log().info("Notify requests sent to " + name +
                                 " without observers in this run: " + std::to_string(posts) + ".");
}

// Counts list entries, so a destroyed observer is included until a post sweeps it out.
size_t NotificationCenter::observerCount(NotificationName name) const {
    auto it = observers_.find(name.text());
    return it == observers_.end() ? 0 : it->second.list.size();
}

}  // namespace platform
